// The 2D-layout view-mode filter panel: its class, where it is made, and
// that its buttons only report to the father.
#include <gtest/gtest.h>

#include <vector>

#include "SimFrame.h"
#include "SimObject.h"
#include "SimVisuPanels.h"
#include "ZYN2DLRepViewModeFilterPanel.h"
#include "ZYNFrmEditor.h"
#include "ZynTest.h"

namespace {

// A command that records what reaches it from the panel.
class Owner : public ZYNCommand {
 public:
  // Listens to the panel as sender and keeps the notification pointers themselves, so a test can
  // compare identity as well as count arrivals.
  explicit Owner(ZYNCommand* sender) : ZYNCommand(nullptr, "Owner") {
    AddAnalyseNotificationCB(sender, "ZYNNotification",
                             [this](ZYNCommand*, ZYNNotification* n, void*) { received.push_back(n); });
  }
  std::vector<ZYNNotification*> received;

 protected:
  // Protected, so an Owner cannot live on the stack or be deleted directly; the test holds it
  // through a sim::Ref that adopts the pointer.
  ~Owner() override = default;
};

TEST(ViewModeFilterPanel, ClassIsAPlainClassOfTheLibraryThatCannotBeMadeByName) {
  const ZYNMetaClass* meta = ZYN2DLRepViewModeFilterPanel::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYN2DLRepViewModeFilterPanel");
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), ZYNRepViewModeFilterPanel::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  // Asking a second time must give the same pointer, because meta objects are compared by address,
  // as with GetBase above.
  EXPECT_EQ(ZYN2DLRepViewModeFilterPanel::MetaObject(), meta);
  EXPECT_STREQ(ZYN2DLRepViewModeFilterPanel::ClassName(), "ZYN2DLRepViewModeFilterPanel");
  EXPECT_EQ(ZYN2DLRepViewModeFilterPanel::CreateItself(), nullptr);

  auto* panel = new ZYN2DLRepViewModeFilterPanel(false);
  EXPECT_STREQ(panel->IsA(), "ZYN2DLRepViewModeFilterPanel");
  EXPECT_TRUE(panel->IsAKindOf("ZYNRepViewModeFilterPanel"));
  EXPECT_TRUE(panel->IsAKindOf("ZYNViewModePanel"));
  EXPECT_TRUE(panel->IsAKindOf("ZYNDlgDialog"));
  EXPECT_FALSE(panel->IsAKindOf("ZYNDlgFrame"));
  EXPECT_FALSE(panel->IsAKindOf(nullptr));
}

TEST(ViewModeFilterPanel, IsMadeHiddenInTheApplicationDocumentWithoutViewer) {
  for (bool option : {false, true}) {
    auto* panel = new ZYN2DLRepViewModeFilterPanel(option);
    EXPECT_EQ(panel->GetDialogParent(), sim::frame::Frame()->GetApplicationDocument());
    EXPECT_EQ(panel->GetViewer(), nullptr);
    EXPECT_EQ(panel->GetVisibility(), ZYNDlgHide);
    EXPECT_EQ(panel->GetFirstOption(), 1);
    // The constructor argument shows up in the second option alone; the first is 1 for both values
    // of the loop.
    EXPECT_EQ(panel->GetSecondOption(), option ? 1 : 0);
  }
}

TEST(ViewModeFilterPanel, WithoutApplicationFrameTheCreatorOwnsIt) {
  // This has to come before the construction, since the parent is already settled when the
  // constructor returns.
  sim::frame::SetFrameAvailable(false);
  auto* panel = new ZYN2DLRepViewModeFilterPanel(false);
  EXPECT_EQ(panel->GetDialogParent(), nullptr);
  // With no parent document to hold the panel, the test gives up the creator's reference itself;
  // the tests that have a frame do not.
  panel->Release();
}

TEST(ViewModeFilterPanel, ModesRoundTrip) {
  auto* panel = new ZYN2DLRepViewModeFilterPanel(false);
  // The values must come back untouched: 32800 would not survive a signed 16-bit field, nor -7 an
  // unsigned one.
  for (int mode : {0, 1, 32800, -7}) {
    panel->SetRepViewMode(mode);
    EXPECT_EQ(panel->GetRepViewMode(), mode);
    // The layout mode is read back through GetViewMode. Using mode + 1 makes it differ from the
    // mode just set, so a getter that returned the other value would fail.
    panel->SetLayoutViewMode(mode + 1);
    EXPECT_EQ(panel->GetViewMode(), mode + 1);
  }
}

TEST(ViewModeFilterPanel, EachButtonSendsItsNotificationOnceToTheFatherAndNothingElse) {
  struct Case {
    bool (*press)(ZYNViewModePanel*);
    ZYNNotification* (ZYNViewModePanel::*expected)() const;
  };
  // Each row pairs a way of pressing with the getter of the notification it must send, so a button
  // wired to another button's notification fails the pointer comparison below.
  const Case cases[] = {
      {&sim::visu::PressPanelOK, &ZYNViewModePanel::GetDiaOKNotification},
      {&sim::visu::PressPanelCancel, &ZYNViewModePanel::GetDiaCANCELNotification},
      {&sim::visu::ClosePanelWindow, &ZYNViewModePanel::GetWindCloseNotification},
  };
  for (const Case& c : cases) {
    auto* panel = new ZYN2DLRepViewModeFilterPanel(false);
    sim::Ref<Owner> owner = sim::Ref<Owner>::Adopt(new Owner(panel));
    panel->SetFather(owner.get());
    panel->SetRepViewMode(3);
    panel->SetVisibility(ZYNDlgShow);
    // Cleared after the setup, so that nothing logged by SetRepViewMode or SetVisibility counts as
    // an effect of the button.
    sim::Journal::Clear();

    ASSERT_TRUE(c.press(panel));
    // An ASSERT, because received[0] is read next and would be out of range if nothing had
    // arrived.
    ASSERT_EQ(owner->received.size(), 1u);
    EXPECT_EQ(owner->received[0], (panel->*c.expected)());
    // The panel neither hides nor applies: the father decides.
    EXPECT_EQ(panel->GetVisibility(), ZYNDlgShow);
    EXPECT_EQ(sim::Journal::Count("visu.panel.apply"), 0);
    EXPECT_EQ(sim::Journal::Count("visu.panel.repViewMode"), 0);
    EXPECT_EQ(panel->GetRepViewMode(), 3);
    // The owner's reference ends with this iteration while the panel is not released here, so the
    // panel must forget its father first.
    panel->SetFather(nullptr);
  }
}

TEST(ViewModeFilterPanel, WithoutFatherAButtonDoesNothing) {
  auto* panel = new ZYN2DLRepViewModeFilterPanel(false);
  panel->SetFather(nullptr);
  panel->SetVisibility(ZYNDlgShow);
  // The press itself still counts as done: true is expected although nobody is there to be told.
  EXPECT_TRUE(sim::visu::PressPanelOK(panel));
  EXPECT_TRUE(sim::visu::PressPanelCancel(panel));
  EXPECT_EQ(panel->GetVisibility(), ZYNDlgShow);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace
