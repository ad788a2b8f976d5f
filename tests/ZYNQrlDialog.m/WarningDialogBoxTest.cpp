// The warning box: its content, its check box bound to a user setting, and
// the answer it sends to its father command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimDialog.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimWidgets.h"
#include "ZYNQrlVIDWarningDialogBox.h"
#include "ZYNVidText.h"
#include "ZynTest.h"

namespace {

const char* const kRepo = "DraftingWarnings";
const char* const kAttr = "ShowOverwriteWarning";
const char* const kCatalog = "ZYNQrlWarnCat";

// Each test starts with a father command and a box that has no content yet, so the test can first
// arrange the stored setting and then create the content; the check box takes its state from the
// setting at that moment. Members are destroyed in reverse order of declaration, so the box goes
// before the father it was made with.
class WarningBox : public ::testing::Test {
 protected:
  // Must stay the first member: it is counted before the father and the box exist, so the leak
  // check can expect exactly this number again once both are released.
  long liveAtStart = sim::LiveObjects();
  sim::Ref<ZYNCommand> parent = sim::Ref<ZYNCommand>::Adopt(new ZYNCommand(nullptr, "Parent"));
  sim::Ref<ZYNQrlVIDWarningDialogBox> box =
      sim::Ref<ZYNQrlVIDWarningDialogBox>::Adopt(new ZYNQrlVIDWarningDialogBox(parent, "Warn"));
  // Classes of the notifications the father received, in order.
  std::vector<std::string> received;

  void SetUp() override {
    // ZYNNotification is the base of both the OK and the Cancel notification, so one subscription
    // catches either; IsA then gives the name of the concrete class.
    parent->AddAnalyseNotificationCB(box.get(), "ZYNNotification",
                                     [this](ZYNCommand*, ZYNNotification* n, void*) { received.push_back(n->IsA()); });
  }

  // The keys are handed over before CreateDlgBox, which builds the texts and the check box from
  // them. CreateDlgBox fills a box once, so a second Build on the same box leaves its content and
  // buttons as they were.
  void Build(int reference, int buttons = ZYNVidButtonOk | ZYNVidButtonCancel, int defaultButton = ZYNVidButtonOk) {
    box->SetMessageKeys(kCatalog, "Overwrite", "OverwriteDetail", "DontShowAgain");
    box->SetSettingKeys(kRepo, kAttr, reference);
    box->CreateDlgBox(buttons, defaultButton);
  }
  ZYNVidCtlCheckBox* CheckBox() const { return dynamic_cast<ZYNVidCtlCheckBox*>(box->FindChild("Button")); }
  std::vector<int> Stored() const { return sim::settings::GetInt(kRepo, kAttr); }
};

TEST_F(WarningBox, BuildsTheIconTextsAndCheckBoxInItsGrid) {
  // The stored value equals the reference 1 given to Build, which is why the dump ends with
  // checked=0.
  sim::settings::SetInt(kRepo, kAttr, 1);
  sim::dialog::DefineMessage(kCatalog, "Title", "Overwrite?");
  Build(1, ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonCancel);

  // Ok is 2 and Cancel is 16, so both together print as buttons=18, and the default passed to
  // Build prints as 16. Only the title was given a message in the catalog; the other texts come
  // out as catalog name, dot and key.
  EXPECT_EQ(sim::widgets::Dump(box.get()),
            "ZYNQrlVIDWarningDialogBox \"Warn\" visible=0 buttons=18 default=16 escape=16 closeButton=0 "
            "title=\"Overwrite?\"\n"
            "  (0,0,1,1 flags=0) ZYNVidLayGrid \"Grid\" spacing=4\n"
            "    (0,0,1,1 flags=15) ZYNVidSpacer \"\" min=30x5\n"
            "    (1,1,1,1 flags=0) ZYNVidSquare \"Icon\" min=64x64 texture=\"WarningMessage.png\"\n"
            "    (2,1,1,1 flags=15) ZYNVidSpacer \"\" min=30x5\n"
            "    (3,1,1,1 flags=15) ZYNVidLayGrid \"TextGrid\" spacing=4\n"
            "      (0,1,1,1 flags=15) ZYNVidLabel \"Text\" text=\"ZYNQrlWarnCat.Overwrite\" caption=1 crop=0 "
            "color=(0.9,255,1,2)\n"
            "      (0,2,1,1 flags=15) ZYNVidText \"DetailedText\" min=100x100 editable=0 selectable=1 "
            "text=\"ZYNQrlWarnCat.OverwriteDetail\" wrap=1\n"
            "    (1,2,3,1 flags=15) ZYNVidCtlCheckBox \"Button\" min=100x18 label=\"ZYNQrlWarnCat.DontShowAgain\" "
            "checked=0\n");
  // Every widget is the box's own and dies with it.
  for (const char* name : {"Grid", "Icon", "TextGrid", "Text", "DetailedText", "Button"})
    EXPECT_EQ(box->FindChild(name)->GetOwner(), box.get()) << name;
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

TEST_F(WarningBox, AlternateDetailTextReplacesTheDetailKeysText) {
  // Set before Build, since the text goes into its widget while the dialog is created, and it wins
  // although Build passes OverwriteDetail afterwards. The literal is split after \x9C because a
  // hex escape takes as many hex digits as follow, and A0 would be swallowed into it.
  box->SetAlternateDetailText(
      ZYNUnicodeString("Sheet \xE2\x80\x9C"
                       "A0\xE2\x80\x9D will be replaced."));
  Build(0);
  auto* detail = dynamic_cast<ZYNVidText*>(box->FindChild("DetailedText"));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetText().ToUTF8(),
            "Sheet \xE2\x80\x9C"
            "A0\xE2\x80\x9D will be replaced.");
}

// The box compares the stored value with the reference and is checked when they differ. A missing
// or unreadable value counts as 0: with reference 0 the box opens unchecked, with reference 1 it
// opens checked.
TEST_F(WarningBox, OpensCheckedWhenTheStoredValueDiffersFromTheReference) {
  struct Case {
    int reference;
    const char* stored;  // "" missing, "text" an unreadable text value
    bool checked;
  } cases[] = {{1, "1", false}, {1, "0", true}, {0, "0", false},    {0, "1", true},
               {1, "", true},   {0, "", false}, {0, "text", false}, {1, "text", true}};
  for (const Case& c : cases) {
    sim::Reset();
    std::string stored = c.stored;
    if (stored == "text")
      sim::settings::SetText(kRepo, kAttr, "yes");
    else if (!stored.empty())
      sim::settings::SetInt(kRepo, kAttr, std::stoi(stored));
    // A new box for each case, since the content of a box is built once and its check state would
    // stay that of the first case.
    sim::Ref<ZYNQrlVIDWarningDialogBox> b =
        sim::Ref<ZYNQrlVIDWarningDialogBox>::Adopt(new ZYNQrlVIDWarningDialogBox(parent, "Warn"));
    b->SetSettingKeys(kRepo, kAttr, c.reference);
    b->CreateDlgBox(ZYNVidButtonOk, ZYNVidButtonOk);
    auto* check = dynamic_cast<ZYNVidCtlCheckBox*>(b->FindChild("Button"));
    ASSERT_NE(check, nullptr) << "reference " << c.reference << " stored '" << stored << "'";
    EXPECT_EQ(check->IsChecked(), c.checked) << "reference " << c.reference << " stored '" << stored << "'";
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
}

// An unchecked box writes the reference, a checked one writes the other of 0 and 1, whatever the
// button. With reference 1 and stored 1 the box opens unchecked, the toggle checks it and 0 is
// written; with reference 1 and stored 0 it opens checked, the toggle clears it and 1 is written,
// even on Cancel.
TEST_F(WarningBox, PressWritesTheCheckedStateAsTheSettingAndSavesAtOnce) {
  struct Case {
    int reference;
    int stored;
    bool toggle;
    const char* button;
    int written;
    const char* answer;
  } cases[] = {
      {1, 1, true, "Ok", 0, "ZYNQrlOKNotification"},  // opens unchecked; checked by the user
      {0, 0, true, "Ok", 1, "ZYNQrlOKNotification"},
      {0, 0, false, "Cancel", 0, "ZYNQrlCancelNotification"},
      {0, 1, false, "Ok", 1, "ZYNQrlOKNotification"},  // opens checked, left so
      {1, 1, false, "Cancel", 1, "ZYNQrlCancelNotification"},
      {1, 0, true, "Cancel", 1, "ZYNQrlCancelNotification"},  // opens checked, unchecked by the user
  };
  for (const Case& c : cases) {
    sim::Reset();
    received.clear();
    sim::settings::SetInt(kRepo, kAttr, c.stored);
    sim::Ref<ZYNQrlVIDWarningDialogBox> b =
        sim::Ref<ZYNQrlVIDWarningDialogBox>::Adopt(new ZYNQrlVIDWarningDialogBox(parent, "Warn"));
    // Removed again below: the next case's box may get this box's address.
    int subscription = parent->AddAnalyseNotificationCB(
        b.get(), "ZYNNotification", [this](ZYNCommand*, ZYNNotification* n, void*) { received.push_back(n->IsA()); });
    b->SetSettingKeys(kRepo, kAttr, c.reference);
    b->CreateDlgBox(ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk);
    if (c.toggle) sim::widgets::ToggleCheckBox(dynamic_cast<ZYNVidCtlCheckBox*>(b->FindChild("Button")));
    ASSERT_TRUE(sim::widgets::PressStandardButton(b.get(), c.button));

    std::string label = std::string("reference ") + std::to_string(c.reference) + " stored " +
                        std::to_string(c.stored) + " " + c.button;
    EXPECT_EQ(received, std::vector<std::string>{c.answer}) << label;
    parent->RemoveAnalyseNotificationCB(subscription);
    EXPECT_EQ(Stored(), std::vector<int>{c.written}) << label;
    auto writes = sim::Journal::Of("setting.write");
    // One write is expected even where the value does not change, as with reference 0, stored 0
    // and Cancel. The SetInt that prepared the case is not counted.
    ASSERT_EQ(writes.size(), 1u) << label;
    EXPECT_EQ(writes[0]["repository"], kRepo);
    EXPECT_EQ(writes[0]["key"], kAttr);
    EXPECT_EQ(writes[0]["value"], std::to_string(c.written)) << label;
    EXPECT_EQ(sim::Journal::Count("setting.save"), 1) << label;
    EXPECT_TRUE(zyntest::Assertions().empty()) << label;
  }
}

// Stored 1 against reference 0 would open checked, but a locked setting has no check box at all,
// and without one a click has no state to write. The answers must still reach the father.
TEST_F(WarningBox, LockedSettingGetsNoCheckBoxAndIsNeverWritten) {
  sim::settings::SetInt(kRepo, kAttr, 1);
  sim::settings::Lock(kRepo, kAttr);
  Build(0);

  EXPECT_EQ(CheckBox(), nullptr);
  // The rest of the box is complete.
  EXPECT_EQ(box->GetApplicativeWidget(), box->FindChild("Grid"));
  EXPECT_EQ(box->GetStandardButtons(), ZYNVidButtonOk | ZYNVidButtonCancel);
  EXPECT_EQ(box->GetTitle().ToUTF8(), "ZYNQrlWarnCat.Title");

  box->StandardButtonClicked("Ok");
  box->StandardButtonClicked("Cancel");
  EXPECT_EQ(received, (std::vector<std::string>{"ZYNQrlOKNotification", "ZYNQrlCancelNotification"}));
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
  EXPECT_EQ(sim::Journal::Count("setting.save"), 0);
  EXPECT_EQ(Stored(), std::vector<int>{1});
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The button name is compared exactly, with case and blanks: only Ok gives the OK notification,
// while ok, OK, Ok with a trailing blank and the empty name fall to Cancel.
TEST_F(WarningBox, EveryNameButOkSendsTheOneCancelNotification) {
  Build(0);
  ZYNQrlCancelNotification* cancel = box->GetCancelNotification();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(box->GetCloseButtonNotification(), cancel);

  // Pointers are kept beside the class names to show that the same notification object is sent
  // again, not a new one of the same class.
  std::vector<ZYNNotification*> objects;
  parent->AddAnalyseNotificationCB(box.get(), "ZYNNotification",
                                   [&](ZYNCommand*, ZYNNotification* n, void*) { objects.push_back(n); });
  for (const char* name : {"Cancel", "Close", "Apply", "ok", "OK", "Ok ", ""}) {
    received.clear();
    objects.clear();
    box->StandardButtonClicked(name);
    EXPECT_EQ(received, std::vector<std::string>{"ZYNQrlCancelNotification"}) << "'" << name << "'";
    EXPECT_EQ(objects, std::vector<ZYNNotification*>{cancel}) << "'" << name << "'";
  }
  received.clear();
  objects.clear();
  box->StandardButtonClicked("Ok");
  box->StandardButtonClicked("Ok");
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0], box->GetOKNotification());
  EXPECT_EQ(objects[1], objects[0]);
  EXPECT_NE(objects[0], static_cast<ZYNNotification*>(cancel));
}

// The father destroys the box while it handles the answer: the setting must
// still be written from a live box, and the notification outlive the box
// until the end of the transaction.
TEST_F(WarningBox, FatherThatDestroysTheBoxInItsCallbackStillGetsTheSettingWritten) {
  for (const char* button : {"Ok", "Cancel"}) {
    sim::Reset();
    sim::settings::SetInt(kRepo, kAttr, 1);
    // A raw pointer, because the callback gives up the single reference that new returned; a Ref
    // would release it a second time.
    auto* b = new ZYNQrlVIDWarningDialogBox(parent, "Warn");
    b->SetSettingKeys(kRepo, kAttr, 1);
    b->CreateDlgBox(ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk);
    // Stored 1 and reference 1 open the box unchecked; the toggle checks it, so 0 is the value
    // expected below.
    sim::widgets::ToggleCheckBox(dynamic_cast<ZYNVidCtlCheckBox*>(b->FindChild("Button")));

    std::string seen;
    int id = parent->AddAnalyseNotificationCB(b, "ZYNNotification", [&](ZYNCommand*, ZYNNotification* n, void*) {
      seen = n->IsA();
      b->Release();  // the creator's only reference: the box goes now
    });
    // The callback runs inside this call, so b is dangling once it returns. From here on only the
    // subscription number is used, not the pointer.
    b->StandardButtonClicked(button);
    parent->RemoveAnalyseNotificationCB(id);

    EXPECT_EQ(seen, std::string(button) == "Ok" ? "ZYNQrlOKNotification" : "ZYNQrlCancelNotification");
    EXPECT_EQ(Stored(), std::vector<int>{0}) << button;
    EXPECT_EQ(sim::Journal::Count("setting.save"), 1) << button;
    EXPECT_TRUE(zyntest::Assertions().empty());
    // The box is gone; the notification it sent waits for the end of the
    // transaction.
    EXPECT_EQ(sim::PendingTransactionObjects(), 1) << button;
    EXPECT_EQ(sim::EndTransaction(), 1);
  }
}

// The notifications are made on first request: a box that was not asked for them leaves nothing
// behind, while one asked for both leaves two objects waiting.
TEST_F(WarningBox, DestroyedBoxHandsItsNotificationsToTheEndOfTheTransaction) {
  {
    auto* b = new ZYNQrlVIDWarningDialogBox(parent, "Bare");
    b->Release();
    EXPECT_EQ(sim::PendingTransactionObjects(), 0);
  }
  ASSERT_NE(box->GetOKNotification(), nullptr);
  ASSERT_NE(box->GetCancelNotification(), nullptr);
  box = nullptr;
  EXPECT_EQ(sim::PendingTransactionObjects(), 2);
  EXPECT_EQ(sim::EndTransaction(), 2);
  // The father goes after the box, and only now can the object count return to the value taken
  // before either was made.
  parent = nullptr;
  EXPECT_EQ(sim::LiveObjects(), liveAtStart);
}

// The order of building shows in what is left: icon and texts come before the setting is looked
// at, while the check box, the applicative widget, the buttons, the title and the close button
// state come after. A failure in between leaves the latter at their defaults, for example no
// buttons and a visible close button.
TEST_F(WarningBox, FailedBuildingStopsWhereItFailedAndWritesNothing) {
  struct Case {
    const char* what;
    void (*arrange)();
    int pointerAssertions;
    int falseAssertions;
  } cases[] = {
      {"missing repository", [] { sim::settings::SetMissing(kRepo); }, 1, 0},
      {"unreadable information", [] { sim::settings::Repository(kRepo)._failInfo = true; }, 0, 1},
      {"no check box", [] { sim::widgets::SetCheckBoxCreationFails(true); }, 1, 0},
  };
  for (const Case& c : cases) {
    sim::Reset();
    received.clear();
    sim::settings::SetInt(kRepo, kAttr, 1);
    // Arranged after the value is stored, so the failure is met by the box and not by the
    // preparation.
    c.arrange();
    sim::Ref<ZYNQrlVIDWarningDialogBox> b =
        sim::Ref<ZYNQrlVIDWarningDialogBox>::Adopt(new ZYNQrlVIDWarningDialogBox(parent, "Warn"));
    b->SetMessageKeys(kCatalog, "Overwrite", "OverwriteDetail", "DontShowAgain");
    b->SetSettingKeys(kRepo, kAttr, 0);
    b->CreateDlgBox(ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk);

    EXPECT_EQ(zyntest::PointerAssertions(), c.pointerAssertions) << c.what;
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions) << c.what;
    for (const std::string& a : zyntest::Assertions())
      EXPECT_NE(a.find("[File: ZYNQrlDialog.m/src/ZYNQrlVIDWarningDialogBox:"), std::string::npos) << a;
    // What was built before the failure stays; the rest is not done.
    for (const char* name : {"Grid", "Icon", "TextGrid", "Text", "DetailedText"})
      EXPECT_NE(b->FindChild(name), nullptr) << c.what << " " << name;
    EXPECT_EQ(b->FindChild("Button"), nullptr) << c.what;
    EXPECT_EQ(b->GetApplicativeWidget(), nullptr) << c.what;
    EXPECT_EQ(b->GetStandardButtons(), ZYNVidButtonNone) << c.what;
    EXPECT_TRUE(b->GetTitle().IsNull()) << c.what;
    EXPECT_TRUE(b->GetCloseButtonVisibility()) << c.what;

    // Removed again below: the next case's box may get this box's address.
    int subscription = parent->AddAnalyseNotificationCB(
        b.get(), "ZYNNotification", [this](ZYNCommand*, ZYNNotification* n, void*) { received.push_back(n->IsA()); });
    // A box whose building failed still answers, and with no check box it leaves the setting
    // alone.
    b->StandardButtonClicked("Ok");
    EXPECT_EQ(received, std::vector<std::string>{"ZYNQrlOKNotification"}) << c.what;
    parent->RemoveAnalyseNotificationCB(subscription);
    EXPECT_EQ(sim::Journal::Count("setting.write"), 0) << c.what;
    EXPECT_EQ(sim::Journal::Count("setting.save"), 0) << c.what;
  }
}

// The three failures stop at successive steps. Without the repository or with the write refused,
// the stored 1 stays. With the save refused, the write has already happened, so 0 is stored and
// one write is counted, but no save.
TEST_F(WarningBox, FailedWriteOrSaveIsReportedAfterTheAnswerWasSent) {
  struct Case {
    const char* what;
    void (*arrange)();
    int pointerAssertions;
    int falseAssertions;
    int writes;
    int saves;
    int stored;
  } cases[] = {
      {"repository gone", [] { sim::settings::SetMissing(kRepo); }, 1, 0, 0, 0, 1},
      {"write refused", [] { sim::settings::Repository(kRepo)._failWrite = true; }, 0, 1, 0, 0, 1},
      {"save refused", [] { sim::settings::Repository(kRepo)._failSave = true; }, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    sim::Reset();
    received.clear();
    sim::settings::SetInt(kRepo, kAttr, 1);
    sim::Ref<ZYNQrlVIDWarningDialogBox> b =
        sim::Ref<ZYNQrlVIDWarningDialogBox>::Adopt(new ZYNQrlVIDWarningDialogBox(parent, "Warn"));
    // Removed again below: the next case's box may get this box's address.
    int subscription = parent->AddAnalyseNotificationCB(
        b.get(), "ZYNNotification", [this](ZYNCommand*, ZYNNotification* n, void*) { received.push_back(n->IsA()); });
    b->SetSettingKeys(kRepo, kAttr, 1);
    b->CreateDlgBox(ZYNVidButtonOk, ZYNVidButtonOk);
    sim::widgets::ToggleCheckBox(dynamic_cast<ZYNVidCtlCheckBox*>(b->FindChild("Button")));
    // Arranged only after the box is built and toggled, so that building succeeds and the failure
    // first shows at the click.
    c.arrange();
    b->StandardButtonClicked("Ok");

    EXPECT_EQ(received, std::vector<std::string>{"ZYNQrlOKNotification"}) << c.what;
    parent->RemoveAnalyseNotificationCB(subscription);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointerAssertions) << c.what;
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions) << c.what;
    EXPECT_EQ(sim::Journal::Count("setting.write"), c.writes) << c.what;
    EXPECT_EQ(sim::Journal::Count("setting.save"), c.saves) << c.what;
    sim::settings::Repository(kRepo);  // back from missing, to read it
    EXPECT_EQ(Stored(), std::vector<int>{c.stored}) << c.what;
  }
}

TEST_F(WarningBox, ContentIsBuiltOnce) {
  Build(0);
  std::size_t children = box->GetChildren().size();
  // Other buttons and another reference, so a rebuild would show: it would add children or change
  // the buttons to Close.
  Build(1, ZYNVidButtonClose, ZYNVidButtonClose);
  EXPECT_EQ(box->GetChildren().size(), children);
  EXPECT_EQ(box->GetStandardButtons(), ZYNVidButtonOk | ZYNVidButtonCancel);
}

TEST(WarningBoxClasses, AreRegisteredAsPlainClassesOfTheLibrary) {
  struct Case {
    const ZYNMetaClass* meta;
    const char* name;
    const char* base;
  } cases[] = {
      {ZYNQrlOKNotification::MetaObject(), "ZYNQrlOKNotification", "ZYNNotification"},
      {ZYNQrlCancelNotification::MetaObject(), "ZYNQrlCancelNotification", "ZYNNotification"},
      {ZYNQrlVIDWarningDialogBox::MetaObject(), "ZYNQrlVIDWarningDialogBox", "ZYNVidFraDialog"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.meta, nullptr);
    EXPECT_STREQ(c.meta->GetClassName(), c.name);
    EXPECT_EQ(c.meta->GetKind(), ZYNMetaKind_Class) << c.name;
    EXPECT_STREQ(c.meta->GetLateType(), "ZYNNull") << c.name;
    EXPECT_STREQ(c.meta->GetFramework(), "Quarlin") << c.name;
    ASSERT_NE(c.meta->GetBase(), nullptr) << c.name;
    EXPECT_STREQ(c.meta->GetBase()->GetClassName(), c.base) << c.name;
    // Looking the class up by name must give the very same description object, not an equal one.
    EXPECT_EQ(ZYNMetaClass::Find(c.name), c.meta) << c.name;
  }
}

}  // namespace
