// Record levels of the record facility, resource catalogs, and the user's
// input, focus-out and drop-down on the dialog toolkit's editors and combos
// and the styled widgets' line editors and simple combos.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "SimDialogControls.h"
#include "SimJournal.h"
#include "SimLineEditor.h"
#include "SimObject.h"
#include "SimRecords.h"
#include "SimReset.h"
#include "SimResourceCatalogs.h"
#include "SimStyledWidgets.h"
#include "SimSupportPlanes.h"
#include "ZYNRecord.h"
#include "ZYNRscCatalog.h"
#include "ZYNSYPEventHandler.h"
#include "ZYNVidCtlLineEditor.h"
#include "ZYNVidCtlSimpleCombo.h"
#include "ZYNVidLayGrid.h"

namespace {

TEST(RecordLevels, ACaptureStoresWhatIsWrittenAndAReplayGivesItBack) {
  ZYNRecord capture(true, false);
  // A value that is never stored, so it shows that a read without result leaves the variable
  // alone.
  int level = -7;
  EXPECT_EQ(capture.GetLevel("L", level), S_FALSE);
  EXPECT_EQ(level, -7);
  EXPECT_EQ(capture.SetLevel("L", 4), S_OK);
  EXPECT_EQ(capture.GetLevel("L", level), S_OK);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(capture.SetLevel(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(capture.GetLevel(nullptr, level), E_INVALIDARG);
  // A record of its own: it does not see the 4 stored in the capture, so its read finds nothing
  // and level stays at 4.
  ZYNRecord replay(false, true);
  EXPECT_EQ(replay.SetLevel("L", 4), E_FAIL);  // nothing is written outside a capture
  EXPECT_EQ(replay.GetLevel("L", level), S_FALSE);

  sim::mbd::SetMainRecord(true, false, true);
  // Puts the level into the main record without SetLevel, and GetMain then finds it there.
  sim::records::StoreLevel("L", 9);
  EXPECT_EQ(ZYNRecord::GetMain()->GetLevel("L", level), S_OK);
  EXPECT_EQ(level, 9);
}

TEST(RecordLevels, TheEnvironmentGivesTheMainRecordAProcessStartsWith) {
  // A null value stands for an unset variable. exists says whether a record is made at all, and
  // stored is the level expected under "L".
  struct Case {
    const char* value;
    bool exists, capturing, replaying;
    int stored;  // -1: none
  };
  // A replay may carry a level after a colon, as name=number. A colon with nothing after it or an
  // unknown word gives no record, rather than one without levels.
  const Case cases[] = {
      {nullptr, false, false, false, -1},     {"idle", true, false, false, -1},
      {"capture", true, true, false, -1},     {"replay", true, false, true, -1},
      {"replay:L=3", true, false, true, 3},   {"replay:", false, false, false, -1},
      {"something", false, false, false, -1},
  };
  // The test unsets the variable at its end and does not restore it, so it must not have been set
  // from outside.
  ASSERT_EQ(std::getenv("ZYN_SIM_MAIN_RECORD"), nullptr);
  // The variable must not outlive the test, whatever fails.
  struct Unset {
    ~Unset() { unsetenv("ZYN_SIM_MAIN_RECORD"); }
  } unset;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value)
      setenv("ZYN_SIM_MAIN_RECORD", c.value, 1);
    else
      unsetenv("ZYN_SIM_MAIN_RECORD");
    std::unique_ptr<ZYNRecord> record = sim::records::MainRecordFromEnvironment();
    // Asserted, since a wrong answer would otherwise lead to a null record being used below.
    ASSERT_EQ(record != nullptr, c.exists);
    if (!record) continue;
    EXPECT_EQ(record->IsCapturing(), c.capturing);
    EXPECT_EQ(record->IsReplaying(), c.replaying);
    // GetLevel leaves the variable alone when nothing is stored, so the -1 stays and matches the
    // table.
    int level = -1;
    record->GetLevel("L", level);
    EXPECT_EQ(level, c.stored);
  }
}

TEST(ResourceCatalogs, AValueIsTheDefinedOneOrCatalogDotKeyOrNoneWhenMissing) {
  EXPECT_EQ(ZYNRscCatalog::BuildValue("Cat", "Icon"), "Cat.Icon");
  sim::resources::DefineValue("Cat", "Icon", "I_Z3K_Icon.png");
  EXPECT_EQ(ZYNRscCatalog::BuildValue("Cat", "Icon"), "I_Z3K_Icon.png");
  sim::resources::DefineValue("Cat", "Gone", "");
  EXPECT_EQ(ZYNRscCatalog::BuildValue("Cat", "Gone"), "");
  // Drops the definitions, so the same question is answered with catalog and key again.
  sim::Reset();
  EXPECT_EQ(ZYNRscCatalog::BuildValue("Cat", "Icon"), "Cat.Icon");
}

// The tests make their controls under dialog and do not release them. seen collects the
// notifications in the order they arrive, which the tests compare as a whole.
class DialogInput : public ::testing::Test {
 protected:
  sim::Ref<ZYNDialog> dialog = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Dialog"));
  std::vector<std::string> seen;
  // The class name is kept as a pointer for later calls, so it must outlive the dialog's
  // callbacks; the tests pass literals.
  void Watch(ZYNCommand* control, const char* notificationClass) {
    dialog->AddAnalyseNotificationCB(
        control, notificationClass,
        [this, notificationClass](ZYNCommand*, ZYNNotification*, void*) { seen.emplace_back(notificationClass); });
  }
};

TEST_F(DialogInput, TheInputCallbackSeesTheTextFirstAndMayRefuseIt) {
  auto* editor = new ZYNDlgEditor(dialog, "Editor");
  Watch(editor, "ZYNEditModifyNotification");
  Watch(editor, "ZYNEditFocusOutNotification");
  // Handed to the callback as its untyped data. The editor is included so that the callback can
  // read what the control holds at that moment.
  struct Seen {
    std::string typed, textThen;
    ZYNDlgEditor* editor;
  } data{"", "", editor};
  editor->SetCallbackOnInput(
      [](const ZYNUnicodeString& text, void* d) {
        auto* s = static_cast<Seen*>(d);
        s->typed = text.ToUTF8();
        s->textThen = s->editor->GetText().ToUTF8();
        // 0 refuses the input, and the control keeps its former text.
        return text.ToUTF8() == "no" ? 0 : 1;
      },
      &data);
  editor->SetText(ZYNUnicodeString("old"));
  EXPECT_TRUE(sim::dialog::TypeText(editor, ZYNUnicodeString("new")));
  EXPECT_EQ(data.typed, "new");
  EXPECT_EQ(data.textThen, "old");
  EXPECT_EQ(editor->GetText().ToUTF8(), "new");
  EXPECT_FALSE(sim::dialog::TypeText(editor, ZYNUnicodeString("no")));
  EXPECT_EQ(editor->GetText().ToUTF8(), "new");
  EXPECT_TRUE(sim::dialog::LeaveEditor(editor));
  // A single modification is reported, for "new": neither SetText by code nor the refused "no"
  // sends one.
  EXPECT_EQ(seen, (std::vector<std::string>{"ZYNEditModifyNotification", "ZYNEditFocusOutNotification"}));
}

TEST_F(DialogInput, ACombosListDropsDownAndClosesUp) {
  auto* combo = new ZYNDlgCombo(dialog, "Combo");
  Watch(combo, "ZYNComboDropNotification");
  Watch(combo, "ZYNComboCloseUpNotification");
  EXPECT_TRUE(sim::dialog::DropDown(combo));
  EXPECT_TRUE(sim::dialog::CloseUp(combo));
  // A disabled combo cannot be opened by the user and sends nothing, so seen still ends with the
  // close-up.
  combo->SetSensitivity(ZYNDlgDisable);
  EXPECT_FALSE(sim::dialog::DropDown(combo));
  EXPECT_EQ(seen, (std::vector<std::string>{"ZYNComboDropNotification", "ZYNComboCloseUpNotification"}));
}

// Counts the dispatches that reach it.
class Counter : public ZYNBaseUnknown {
 public:
  int count = 0;
  // Has the signature the member event handler calls. The arguments are not looked at, as only the
  // number of dispatches counts.
  void Hit(ZYNBaseUnknown*, ZYNSYPEventArgs*) { ++count; }
};

TEST(StyledInput, LineEditorsAndSimpleCombosDispatchTheirEvents) {
  sim::Ref<ZYNVidLayGrid> grid = sim::Ref<ZYNVidLayGrid>::Adopt(new ZYNVidLayGrid(nullptr, "Grid"));
  auto* editor = new ZYNVidCtlLineEditor(grid, "Editor");
  auto* combo = new ZYNVidCtlSimpleCombo(grid, "Combo", 0);
  sim::Ref<Counter> changed = sim::Ref<Counter>::Adopt(new Counter()),
                    finished = sim::Ref<Counter>::Adopt(new Counter()),
                    selected = sim::Ref<Counter>::Adopt(new Counter());
  // The handler is released right after it is added, and events still arrive, so the widget holds
  // a reference of its own. A failing assertion leaves only this lambda, not the test.
  auto bind = [](ZYNVidWidget* w, ZYNSYPEvent* e, Counter* c) {
    ZYNSYPEventHandler* h = ZYNSYPMemberEventHandler<Counter>::Create(c, &Counter::Hit);
    ASSERT_NE(h, nullptr);
    w->AddHandler(e, h, 0);
    h->Release();
  };
  bind(editor, ZYNVidCtlLineEditor::TextChangedEvent(), changed);
  bind(editor, ZYNVidCtlLineEditor::EditingFinishedEvent(), finished);
  bind(combo, ZYNVidCtlSimpleCombo::SelectEvent(), selected);

  EXPECT_FALSE(sim::widgets::TypeLine(editor, ZYNUnicodeString("x")));  // made disabled
  editor->SetEnableFlag(1);
  EXPECT_TRUE(sim::widgets::TypeLine(editor, ZYNUnicodeString("1-2")));
  EXPECT_EQ(editor->GetLineEditorText().ToUTF8(), "1-2");
  // Set by code, so it raises no event: changed stays at 1, from the typed line. Finishing the
  // edit has an event of its own.
  editor->SetLineEditorText(ZYNUnicodeString("by code"));
  EXPECT_TRUE(sim::widgets::FinishEditing(editor));
  EXPECT_EQ(changed->count, 1);
  EXPECT_EQ(finished->count, 1);

  combo->AddItem(ZYNUnicodeString("A"), "I_A");
  combo->AddItem(ZYNUnicodeString("B"), "");
  EXPECT_EQ(combo->GetLineIconName(0), "I_A");
  EXPECT_EQ(combo->GetLineIconName(1), "");
  // There are only two lines. An index beyond them gives the same answer as a line without an
  // icon, so the two cannot be told apart here.
  EXPECT_EQ(combo->GetLineIconName(2), "");
  combo->SetSelectedIndex(1);  // by code: no event
  sim::widgets::SelectLine(combo, 0);
  EXPECT_EQ(selected->count, 1);

  grid->SetColumnWeight(1, 3);
  // A negative column is ignored: reading it back gives -1 and not 5. -1 is also the answer for a
  // column whose weight was not set, such as 0.
  grid->SetColumnWeight(-1, 5);
  EXPECT_EQ(grid->GetColumnWeight(1), 3);
  EXPECT_EQ(grid->GetColumnWeight(0), -1);
  EXPECT_EQ(grid->GetColumnWeight(-1), -1);
}

}  // namespace
