// The message box of the styled widgets made by DisplayMessage.
#include <gtest/gtest.h>

#include "SimObject.h"
#include "SimWidgets.h"
#include "ZYNQrlVIDToolbox.h"
#include "ZynTest.h"

namespace {

using Box = ZYNVidFraMessageBox;

// An error offers Close alone, information and success offer Ok alone, and the others offer Ok and
// Cancel, with Cancel on Escape. An error has no default button.
TEST(DisplayMessage, ButtonsFollowTheIcon) {
  struct Case {
    // Kept as an int so that the table can also hold 9, which gets the same buttons as a question.
    int icon;
    int buttons;
    int defaultButton;
    int escapeButton;
  } cases[] = {
      {Box::Error, ZYNVidButtonClose, ZYNVidButtonNone, ZYNVidButtonClose},
      {Box::Information, ZYNVidButtonOk, ZYNVidButtonOk, ZYNVidButtonNone},
      {Box::Success, ZYNVidButtonOk, ZYNVidButtonOk, ZYNVidButtonNone},
      {Box::Warning, ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk, ZYNVidButtonCancel},
      {Box::Question, ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk, ZYNVidButtonCancel},
      {Box::NoIcon, ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk, ZYNVidButtonCancel},
      {9, ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk, ZYNVidButtonCancel},
  };
  sim::Ref<ZYNCommand> father = sim::Ref<ZYNCommand>::Adopt(new ZYNCommand(nullptr, "NewDrawing"));
  for (const auto& c : cases) {
    // The caller receives a reference that it must release, so the box is adopted and not given a
    // further one.
    auto box = sim::Ref<Box>::Adopt(ZYNQrlVIDToolbox::DisplayMessage(
        father.get(), static_cast<Box::ActionIcon>(c.icon), ZYNUnicodeString("Title"), ZYNUnicodeString("Text")));
    ASSERT_TRUE(box) << c.icon;
    EXPECT_EQ(box->GetStandardButtons(), c.buttons) << c.icon;
    EXPECT_EQ(box->GetDefaultButton(), c.defaultButton) << c.icon;
    EXPECT_EQ(box->GetEscapeButton(), c.escapeButton) << c.icon;
    // The icon is stored as given, even the value 9.
    EXPECT_EQ(box->GetActionIcon(), c.icon);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(DisplayMessage, GivesAShownModalBoxThatTheCallerOwns) {
  // The father is a window: the box must still belong to the caller.
  sim::Ref<ZYNVidFraDialog> father = sim::Ref<ZYNVidFraDialog>::Adopt(new ZYNVidFraDialog(nullptr, "Page"));
  auto box = sim::Ref<Box>::Adopt(ZYNQrlVIDToolbox::DisplayMessage(
      father.get(), Box::Error, ZYNUnicodeString("Standard"), ZYNUnicodeString("The standard cannot be read.")));
  ASSERT_TRUE(box);
  EXPECT_STREQ(box->IsA(), "ZYNVidFraMessageBox");
  EXPECT_EQ(box->GetName(), "ZYNQrlFraMessageBox");
  EXPECT_EQ(box->GetFather(), father.get());
  // The father is remembered but is neither the owner nor lists the box as a child, so the box's
  // lifetime rests on the caller's reference.
  EXPECT_EQ(box->GetOwner(), nullptr);
  EXPECT_TRUE(father->GetChildren().empty());
  EXPECT_FALSE(box->IsCompact());
  EXPECT_TRUE(box->IsAutoClose());
  EXPECT_TRUE(box->IsVisible());
  EXPECT_TRUE(box->IsModal());
  EXPECT_EQ(box->GetWindowTitle().ToUTF8(), "Standard");
  EXPECT_EQ(box->GetInformativeText().ToUTF8(), "The standard cannot be read.");

  // Its only button closes it.
  EXPECT_FALSE(sim::widgets::PressStandardButton(box.get(), "Ok"));
  // Pressing a button the box does not have is refused and leaves it open.
  EXPECT_TRUE(box->IsVisible());
  EXPECT_TRUE(sim::widgets::PressStandardButton(box.get(), "Close"));
  EXPECT_EQ(box->GetLastClickedButton(), "Close");
  // Closing hides the box but does not destroy it; the adopted reference keeps it readable.
  EXPECT_FALSE(box->IsVisible());
}

}  // namespace
