// The stand-in's styled widgets: ownership, layout links and button presses.
#include <gtest/gtest.h>

#include "SimCommand.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "SimWidgets.h"
#include "ZYNVidCtlCheckBox.h"
#include "ZYNVidFraDialog.h"
#include "ZYNVidLabel.h"
#include "ZYNVidLayGrid.h"

namespace {

TEST(Widgets, WidgetsMadeUnderAWidgetDieWithItWindowsBelongToTheirCreator) {
  // Taken before the block so the count after it shows whether any widget outlived the dialog's
  // last reference.
  long before = sim::LiveObjects();
  {
    auto dialog = sim::Ref<ZYNVidFraDialog>::Adopt(new ZYNVidFraDialog(nullptr, "Dlg"));
    // Not released here: a widget made under another widget is kept by that father, so the raw
    // pointer is good only while the dialog lives.
    auto* grid = new ZYNVidLayGrid(dialog.get(), "Grid");
    new ZYNVidLabel(grid, "Label");
    auto* inner = new ZYNVidFraDialog(dialog.get(), "Inner");  // a window: not kept by the dialog
    // Only the grid counts. The label is the grid's child, one level down, yet FindChild on the
    // dialog still reaches it.
    EXPECT_EQ(dialog->GetChildren().size(), 1u);
    EXPECT_EQ(dialog->FindChild("Label")->GetOwner(), grid);
    EXPECT_EQ(inner->GetOwner(), nullptr);
    EXPECT_EQ(inner->GetFather(), dialog.get());
    // The creator's own reference. Having a father does not give the window an owner, so without
    // this release it would still be counted after the block.
    inner->Release();
  }
  EXPECT_EQ(sim::LiveObjects(), before);
}

TEST(Widgets, LayoutLinksFollowPlacementAndDestruction) {
  auto dialog = sim::Ref<ZYNVidFraDialog>::Adopt(new ZYNVidFraDialog(nullptr, "Dlg"));
  auto* grid = new ZYNVidLayGrid(dialog.get(), "Grid");
  auto* other = new ZYNVidLayGrid(dialog.get(), "Other");
  auto* label = new ZYNVidLabel(dialog.get(), "Label");
  EXPECT_EQ(grid->Place(nullptr, {}), E_INVALIDARG);
  EXPECT_EQ(grid->Place(grid, {}), E_INVALIDARG);

  ASSERT_EQ(grid->Place(label, {1, 2, 3, 1, ZYNVidStickAll}), S_OK);
  ASSERT_NE(grid->FindLayoutSlot(label), nullptr);
  EXPECT_EQ(grid->FindLayoutSlot(label)->constraints, ZYNVidGridConstraints(1, 2, 3, 1, ZYNVidStickAll));
  // Placing again moves the widget.
  ASSERT_EQ(other->Place(label, {0, 0, 1, 1, 0}), S_OK);
  // A widget sits in one layout at a time, so placing it in the second grid also removes its slot
  // from the first.
  EXPECT_EQ(grid->FindLayoutSlot(label), nullptr);
  EXPECT_EQ(label->GetLayoutParent(), other);

  dialog->SetApplicativeWidget(grid);
  EXPECT_EQ(dialog->GetApplicativeWidget(), grid);
  // A destroyed widget leaves the layouts that placed it.
  other->RequestDelayedDestruction();
  // The request only queues the destruction; this call carries it out and returns how many were
  // done. The label survives because the dialog owns it, and the grid merely placed it.
  EXPECT_EQ(sim::RunDelayedDestructions(), 1);
  EXPECT_EQ(dialog->FindChild("Other"), nullptr);
  EXPECT_EQ(label->GetLayoutParent(), nullptr);
  grid->RequestDelayedDestruction();
  sim::RunDelayedDestructions();
  EXPECT_EQ(dialog->GetApplicativeWidget(), nullptr);
}

TEST(Widgets, OnlyShownStandardButtonsCanBePressed) {
  auto dialog = sim::Ref<ZYNVidFraDialog>::Adopt(new ZYNVidFraDialog(nullptr, "Dlg"));
  dialog->SetStandardButtons(ZYNVidButtonOk | ZYNVidButtonCancel);
  // "Close" is a real button name but is not in the mask set above, so it is refused just as an
  // unknown name is.
  EXPECT_FALSE(sim::widgets::PressStandardButton(dialog.get(), "Close"));
  EXPECT_FALSE(sim::widgets::PressStandardButton(dialog.get(), "Nonsense"));
  EXPECT_TRUE(dialog->GetLastClickedButton().empty());
  EXPECT_TRUE(sim::widgets::PressStandardButton(dialog.get(), "Cancel"));
  EXPECT_EQ(dialog->GetLastClickedButton(), "Cancel");
  auto presses = sim::Journal::Of("widget.button");
  // One entry after three attempts: refused presses are not journalled.
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0]["button"], "Cancel");
  for (int button : {ZYNVidButtonApply, ZYNVidButtonOk, ZYNVidButtonYes, ZYNVidButtonNo, ZYNVidButtonCancel,
                     ZYNVidButtonClose, ZYNVidButtonHelp})
    EXPECT_EQ(ZYNVidFraDialog::GetStandardButtonFromName(ZYNVidFraDialog::GetStandardButtonName(button)), button);
  // A name stands for a single button, so a combination gives an empty string, not null.
  EXPECT_STREQ(ZYNVidFraDialog::GetStandardButtonName(ZYNVidButtonOk | ZYNVidButtonCancel), "");
}

TEST(Widgets, CheckBoxCreationCanBeMadeToFail) {
  auto dialog = sim::Ref<ZYNVidFraDialog>::Adopt(new ZYNVidFraDialog(nullptr, "Dlg"));
  ZYNVidCtlCheckBox* box = ZYNVidCtlCheckBox::CreateCheckBox(dialog.get(), "Check");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetOwner(), dialog.get());
  sim::widgets::ToggleCheckBox(box);
  EXPECT_TRUE(box->IsChecked());
  sim::widgets::SetCheckBoxCreationFails(true);
  EXPECT_EQ(ZYNVidCtlCheckBox::CreateCheckBox(dialog.get(), "Again"), nullptr);
  // Still just the first box: a failed creation leaves no child behind in the dialog.
  EXPECT_EQ(dialog->GetChildren().size(), 1u);
}

}  // namespace
