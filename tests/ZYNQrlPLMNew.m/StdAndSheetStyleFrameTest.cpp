// The standard, sheet-style and orientation frame played as a user would:
// what it lists and preselects, the order of its reports, locks, the
// product-data chooser with its maturity box, orientation modes and the
// sheet part's sensitivity.
#include <gtest/gtest.h>

#include "SimJournal.h"
#include "SimMessageBoxes.h"
#include "SimPLMConnection.h"
#include "SimTitleFrames.h"
#include "SlotPosition.h"
#include "StdFrameFixture.h"
#include "ZYNEnv.h"

namespace {

using namespace stdframe;
using Strings = std::vector<std::string>;

// The same identifier goes to AddRep and StoreAdded, which ties a stored entry to the product-data
// standard it stands for.
constexpr const char* kPid1 = "00000000000000000000000000000001";
constexpr const char* kPid2 = "00000000000000000000000000000002";

TEST(StdFrameHooks, FollowTheFramesOperationsInTheirOrder) {
  const long hooks[] = {
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::GetStandardSettingLocation),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::GetSheetStylePreferenceLocation),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::StandardChanged),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::SheetSyleChanged),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::OrientationChanged),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::GetImposedStandard),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::IsStandardRepresentationExcluded),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::HideNamedStandards),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::IsSheetStyleHidden),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::GetStandardRepresentationType),
      zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::IsMaturityCheckSkipped),
  };
  // The first hook follows the last operation of the toolkit's dialogs.
  EXPECT_GT(hooks[0], zyntest::TableIndex(&ZYNDialog::GetResourceFilename));
  // Only the distance between neighbours is fixed. The toolkit's dialogs may gain operations
  // without failing this test, but a hook added or moved inside the list will.
  for (std::size_t i = 1; i < std::size(hooks); ++i) EXPECT_EQ(hooks[i], hooks[i - 1] + 1) << i;
}

TEST_F(StdFrameTest, BuildsItsControlsInTheirCells) {
  Make();
  ASSERT_EQ(built, S_OK);
  EXPECT_EQ(frame->GetStyle(), 0xC0001);
  EXPECT_EQ(frame->IsGridColumnResizable(0), 1);
  struct Control {
    const char* name;
    long style;
    const char* parent;
    ZYNDialog::GridConstraints cell;
  } controls[] = {
      {"StandardTitleFrame", 0x80000, "StdFrame", {0, 0, 1, 1, 30}},
      {"frmStandard", 0x80001, "StdFrame", {1, 0, 1, 1, 30}},
      {"standardCombo", 0x1040000, "frmStandard", {1, 0, 1, 1, 30}},
      {"SheetStyleTitleFrame", 0x80000, "StdFrame", {2, 0, 1, 1, 30}},
      {"frmSheetStyle", 0x80001, "StdFrame", {3, 0, 1, 1, 30}},
      {"sheetStyleCombo", 0x40000, "frmSheetStyle", {0, 0, 2, 1, 30}},
      {"frmOrientation", 0x80001, "frmSheetStyle", {1, 0, 1, 1, 90}},
      {"styleDescriptionField", 0x4080000, "frmSheetStyle", {1, 1, 1, 1, 30}},
      {"orientIcon", 0, "frmOrientation", {0, 0, 1, 1, 126}},
      {"orientCombo", 0x1040000, "frmOrientation", {0, 1, 1, 1, 126}},
  };
  for (const Control& c : controls) {
    ZYNDialog* control = frame->FindChild(c.name);
    // Stops the test here, because the checks below go through the pointer.
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->GetStyle(), c.style) << c.name;
    EXPECT_EQ(control->GetDialogParent()->GetName(), c.parent) << c.name;
    const ZYNDialog::GridConstraints& g = control->GetGridConstraints();
    // The cells are compared as lists of five numbers, so a failure prints the whole cell and not
    // just the field that differs.
    EXPECT_EQ(std::vector<int>({g.row, g.column, g.columns, g.rows, g.justification}),
              std::vector<int>({c.cell.row, c.cell.column, c.cell.columns, c.cell.rows, c.cell.justification}))
        << c.name;
  }
  EXPECT_EQ(frame->FindChild("frmSheetStyle")->IsGridColumnResizable(1), 1);
  EXPECT_EQ(frame->FindChild("frmOrientation")->IsGridColumnResizable(0), 0);
  EXPECT_EQ(frame->Description()->GetVisibleTextHeight(), 3);
  EXPECT_EQ(frame->Description()->GetVisibleTextWidth(), 20);
  EXPECT_EQ(frame->GetResourceFilename(0), "ZYNStdAndSheetStyleFrame");
  EXPECT_EQ(frame->GetResourceFilename(1), "ZYNDialog");
  const ZYNMetaClass* meta = ZYNStdAndSheetStyleNotification::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYNStdAndSheetStyleNotification");
  EXPECT_TRUE(frame->GetStdAndSheetStyleFrameNotification()->IsAKindOf("ZYNNotification"));
}

TEST_F(StdFrameTest, WithoutSheetPartOnlyTheStandardComboIsMade) {
  Make([](TestFrame& f) { f.sheetHidden = 1; });
  EXPECT_EQ(built, S_OK);
  EXPECT_EQ(frame->Styles(), nullptr);
  EXPECT_EQ(frame->Orientations(), nullptr);
  EXPECT_EQ(frame->FindChild("SheetStyleTitleFrame"), nullptr);
  EXPECT_EQ(frame->Standards()->GetVisibleTextWidth(), 30);
  // Starts at the opposite value, so the first-angle result shows that the frame writes a default
  // when it has no style combo, and does not merely leave the argument alone.
  ZynSheetProjectionMethod method = ZynThirdAngleProjection;
  EXPECT_EQ(frame->GetProjectionMethodForCurrentSheetStyle(method), S_OK);
  EXPECT_EQ(method, ZynFirstAngleProjection);
}

TEST_F(StdFrameTest, AMissingTitleFrameFailsTheBuild) {
  for (const char* title : {"StandardTitleFrame", "SheetStyleTitleFrame"}) {
    Restart();
    // Must be set before Make, as the title frames are created during the build. The second pass
    // fails at the later title, after the standard part has been made, and has to end the same
    // way.
    sim::frames::SetTitleFrameFails(title);
    Make();
    EXPECT_EQ(built, E_UNEXPECTED) << title;
    EXPECT_EQ(frame->GetStdAndSheetStyleFrameNotification(), nullptr) << title;
  }
}

TEST_F(StdFrameTest, ListsTheStandardsAndPreselectsTheCurrentOneAndItsPreferredStyle) {
  AddRep(kPid1, "Company");
  StoreAdded({kPid1}, {"Company"});
  SetCurrent("ISO");
  sim::settings::Preferences(kPreferences).WritePreference(kPreferenceKey, ZYNString("ISO A4"));
  Make();
  // Named standards come first, then the stored product-data ones, and the entry that opens the
  // chooser is last.
  EXPECT_EQ(Lines(frame->Standards()), (Strings{"ANSI", "ISO", "JIS", "Company [I_Z3K_Database]",
                                                "ZYNStdAndSheetStyleFrame.AddMore [I_Z3K_Add]"}));
  EXPECT_EQ(Current(), "ISO");
  EXPECT_EQ(Lines(frame->Styles()), (Strings{"ISO A0", "ISO A4"}));
  EXPECT_EQ(frame->Styles()->GetSelect(), 1);
  EXPECT_EQ(frame->Styles()->GetVisibleTextHeight(), 2);
  EXPECT_EQ(Lines(frame->Description()), (Strings{"ZYNStdAndSheetStyleFrame.styleDescription.formatA4", "210 x 297 mm",
                                                  "ZYNStdAndSheetStyleFrame.styleDescription.globalScale1:1"}));
  // Reading the settings writes nothing back.
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

TEST_F(StdFrameTest, TheHooksChooseWhichStandardsAreListed) {
  AddRep(kPid1, "Company");
  StoreAdded({kPid1}, {"Company"});
  // In the rows below, a false all leaves out ANSI, excluded takes away both the product-data
  // standards and the entry for adding more, and hide removes the named standards even though all
  // is set.
  struct Case {
    const char* label;
    int hide;
    unsigned char all;
    int excluded;
    Strings lines;
  } cases[] = {
      {"all named", 0, 1, 1, {"ANSI", "ISO", "JIS"}},
      {"out of the box", 0, 0, 1, {"ISO", "JIS"}},
      {"no named", 1, 1, 0, {"Company [I_Z3K_Database]", "ZYNStdAndSheetStyleFrame.AddMore [I_Z3K_Add]"}},
  };
  for (const Case& c : cases) {
    // Each pass builds its frame in a new page. There is no Restart here, so the standard stored
    // above is still there for the three cases.
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    Make([&](TestFrame& f) {
      f.hideNamed = c.hide;
      f.allNamedAnswer = c.all;
      f.excluded = c.excluded;
    });
    EXPECT_EQ(Lines(frame->Standards()), c.lines) << c.label;
  }
}

TEST_F(StdFrameTest, LocksDisableTheComboOrTakeAddMoreAway) {
  // Locking the current standard disables the combo and also removes the entry for adding. Locking
  // the adding alone leaves the combo usable. When the lock information cannot be read, the combo
  // stays enabled but adding is not offered.
  struct Case {
    const char* label;
    const char* locked;
    bool infoFails;
    int sensitivity;
    bool addMore;
  } cases[] = {
      {"nothing locked", nullptr, false, ZYNDlgEnable, true},
      {"current standard locked", kKey, false, ZYNDlgDisable, false},
      {"adding locked", "StandardPLMAdd", false, ZYNDlgEnable, false},
      {"no lock information", nullptr, true, ZYNDlgEnable, false},
  };
  for (const Case& c : cases) {
    Restart();
    // Locks and failures are put in place after Restart and before Make, since the build decides
    // the combo's state from them.
    if (c.locked) sim::settings::Lock(kRepository, c.locked);
    sim::settings::Repository(kRepository)._failInfo = c.infoFails;
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    Make();
    EXPECT_EQ(frame->Standards()->GetSensitivity(), c.sensitivity) << c.label;
    EXPECT_EQ(Lines(frame->Standards()).back() == "ZYNStdAndSheetStyleFrame.AddMore [I_Z3K_Add]", c.addMore) << c.label;
  }
}

TEST_F(StdFrameTest, PickingAStandardReportsOrientationThenStyleThenStandard) {
  SetCurrent("ISO");
  Make();
  // Building reports nothing before the current standard's style is shown.
  EXPECT_EQ(TakeLog(), (Strings{"orientation:1", "notify", "orientation:1", "notify", "style:ISO A0 stored:ISO"}));
  // The stored part of a log line is the setting at the moment of the report. The style still sees
  // ISO and the standard already sees ANSI, which places the write between the two.
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Standards(), 0));  // ANSI
  // The orientation is reported as the style's format resets it and again
  // as the style's own orientation is selected; the setting is written
  // between the style and the standard.
  EXPECT_EQ(TakeLog(), (Strings{"orientation:1", "notify", "orientation:1", "notify", "style:ANSI B stored:ISO",
                                "standard:ANSI stored:ANSI", "notify"}));
  EXPECT_EQ(Current(), "ANSI");
  EXPECT_EQ(sim::settings::GetInt(kRepository, "IsStandardPLM"), std::vector<int>{0});
  // One pick saves the setting once, although several values are written.
  EXPECT_EQ(sim::Journal::Count("setting.save"), 1);
}

TEST_F(StdFrameTest, ACorruptedStandardIsNotTaken) {
  sim::standards::AddMalformedStandard("Broken");
  SetCurrent("ISO");
  Make();
  TakeLog();
  ASSERT_EQ(Lines(frame->Standards())[1], "Broken");
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Standards(), 1));
  // The pick is undone: the combo goes back to ISO, nobody is told, and the stored setting keeps
  // its value.
  EXPECT_EQ(Current(), "ISO");
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "The selected standard file is corrupted"), 1);
  EXPECT_EQ(StoredStandard(), "ISO");
}

TEST_F(StdFrameTest, AnImposedStandardIsShownDisabledAndNeverWritten) {
  sim::Ref<sim::Object> rep = AddRep(kPid1, "Imposed");
  Make([&](TestFrame& f) {
    // Both are needed: the answer 1 says that a standard is imposed, and the pointer says which.
    // The test's own reference keeps it alive while the frame uses it.
    f.imposedAnswer = 1;
    f.imposed = rep.get();
  });
  EXPECT_EQ(Lines(frame->Standards()), Strings{"Imposed [I_Z3K_Database]"});
  EXPECT_EQ(frame->Standards()->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(Current(), "Imposed");
  EXPECT_EQ(Lines(frame->Styles()), Strings{"Imposed sheet"});
  // Without write back a product-data standard the owner sets is listed and
  // made current, not left unselected.
  sim::Ref<sim::Object> other = AddRep(kPid2, "Other");
  ZYNDrwStdItem item;
  ZYNBaseUnknown_var component(other.get());
  item.SetStdRepOrEmbeddedFromComponent(component);
  ASSERT_EQ(frame->SetStandard(item), S_OK);
  EXPECT_EQ(Current(), "Other");
  // The standard set by the owner joins the imposed one in the list and does not replace it.
  EXPECT_EQ(Lines(frame->Standards()).size(), 2u);
  ZYNDrwStdItem named;
  ZYNUnicodeString iso("ISO");
  named.SetStdRTVFromName(iso);
  // A standard known only by name is refused in this state, while the product-data one above was
  // accepted.
  EXPECT_EQ(frame->SetStandard(named), E_UNEXPECTED);
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

TEST_F(StdFrameTest, AReadOnlySettingLocationIsReadButNeverWritten) {
  SetCurrent("ISO");
  // Not negative, so it counts as a success and the location is read. It is not S_OK either, and
  // the frame then keeps its choices to itself.
  Make([](TestFrame& f) { f.settingAnswer = 0x00040201; });
  EXPECT_EQ(Current(), "ISO");
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Standards(), 0));
  EXPECT_EQ(Current(), "ANSI");
  // The combo has moved to ANSI while the setting still says ISO, so the two differ from here on.
  EXPECT_EQ(StoredStandard(), "ISO");
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

TEST_F(StdFrameTest, SettingFailuresLeaveTheFrameEmpty) {
  struct Case {
    const char* label;
    std::function<void(TestFrame&)> configure;
  } cases[] = {
      {"negative location", [](TestFrame& f) { f.settingAnswer = E_FAIL; }},
      {"no repository", [](TestFrame& f) { f.settingRepository = "Missing"; }},
  };
  sim::settings::SetMissing("Missing");
  for (const Case& c : cases) {
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    Make(c.configure);
    // A setting that cannot be reached does not fail the build. The frame exists with an empty
    // combo and no current standard, and its owner has to cope with that.
    EXPECT_EQ(built, S_OK) << c.label;
    EXPECT_TRUE(Lines(frame->Standards()).empty()) << c.label;
    EXPECT_EQ(Current(), "<none>") << c.label;
  }
}

TEST_F(StdFrameTest, PickingTheStyleWritesItsPreferenceAndReportsIt) {
  SetCurrent("ISO");
  Make();
  TakeLog();
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Styles(), 1));  // ISO A4, portrait in mode 1
  // The format resets the orientation and then the style selects its own, hence two orientation
  // reports before the style. The stored standard stays ISO, since a style goes to the preferences
  // and not to the standard's setting.
  EXPECT_EQ(TakeLog(),
            (Strings{"orientation:0", "notify", "orientation:0", "notify", "style:ISO A4 stored:ISO", "notify"}));
  ZYNString stored;
  ASSERT_EQ(sim::settings::Preferences(kPreferences).ReadPreference(kPreferenceKey, stored), S_OK);
  EXPECT_EQ(stored, "ISO A4");
  EXPECT_EQ(sim::Journal::Count("preference.save"), 1);
  EXPECT_EQ(frame->Icon()->GetIconName(), "I_Z3K_Portrait");
  // Begins with the other method, so the first-angle answer for ISO A4 must have been written by
  // the call. Going back to ISO A0 then changes it to third angle.
  ZynSheetProjectionMethod method = ZynThirdAngleProjection;
  frame->GetProjectionMethodForCurrentSheetStyle(method);
  EXPECT_EQ(method, ZynFirstAngleProjection);
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Styles(), 0));
  frame->GetProjectionMethodForCurrentSheetStyle(method);
  EXPECT_EQ(method, ZynThirdAngleProjection);
}

TEST_F(StdFrameTest, OrientationModesDecideTheLinesAndWhatIsReported) {
  using sim::standards::SheetStyle;
  struct Case {
    int mode;
    int styleOrientation;
    Strings lines;
    int sensitivity;
    int selected;
    std::string reported;
  } cases[] = {
      {0, 0, {"portrait", "landscape"}, ZYNDlgEnable, 0, "orientation:0"},
      {0, 1, {"portrait", "landscape"}, ZYNDlgEnable, 1, "orientation:1"},
      {1, 1, {"portrait", "landscape"}, ZYNDlgEnable, 1, "orientation:1"},
      {2, 1, {"portrait"}, ZYNDlgDisable, 0, "orientation:0"},
      {3, 0, {"landscape"}, ZYNDlgDisable, 0, "orientation:1"},
  };
  for (const Case& c : cases) {
    // Every pass defines a standard called Mode again with other values, so the one from the pass
    // before has to go first.
    Restart();
    sim::standards::AddNamedStandard(
        {"Mode", false, "Mode", {SheetStyle{"S", 1.0, c.styleOrientation, true, "F", 100, 200, c.mode}}, 0});
    SetCurrent("Mode");
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    Make();
    Strings expected;
    for (const std::string& l : c.lines) expected.push_back("ZYNStdAndSheetStyleFrame." + l);
    EXPECT_EQ(Lines(frame->Orientations()), expected) << c.mode;
    EXPECT_EQ(frame->Orientations()->GetSensitivity(), c.sensitivity) << c.mode;
    EXPECT_EQ(frame->Orientations()->GetSelect(), c.selected) << c.mode;
    const Strings reports = TakeLog();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 3], c.reported) << c.mode;
    EXPECT_EQ(frame->Icon()->GetIconName(), c.reported == "orientation:1" ? "I_Z3K_Landscape" : "I_Z3K_Portrait");
  }
}

TEST_F(StdFrameTest, TheDroppedListShowsIconsAndEveryDropReportsAgain) {
  SetCurrent("ISO");
  Make();
  // ISO A0 comes up in landscape, so picking portrait makes the user's choice differ from the
  // style's. The checks after the drop can then tell which of the two was kept.
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Orientations(), 0));
  TakeLog();
  ASSERT_TRUE(sim::dialog::DropList(frame->Orientations()));
  EXPECT_EQ(Lines(frame->Orientations()), (Strings{"ZYNStdAndSheetStyleFrame.portrait [I_Z3K_Portrait.png]",
                                                   "ZYNStdAndSheetStyleFrame.landscape [I_Z3K_Landscape.png]"}));
  EXPECT_EQ(frame->Orientations()->GetVisibleTextHeight(), 3);
  // The user's last choice stays selected through drop and close-up.
  EXPECT_EQ(frame->Orientations()->GetSelect(), 0);
  ASSERT_TRUE(sim::dialog::CloseUpList(frame->Orientations()));
  EXPECT_EQ(Lines(frame->Orientations()),
            (Strings{"ZYNStdAndSheetStyleFrame.portrait", "ZYNStdAndSheetStyleFrame.landscape"}));
  // The log was emptied before the drop. Dropping and closing the list thus give two reports
  // between them, though the choice never changed.
  EXPECT_EQ(TakeLog(), (Strings{"orientation:0", "notify", "orientation:0", "notify"}));
}

TEST_F(StdFrameTest, ADisabledSheetPartHidesTheIconAndReportsNoOrientation) {
  SetCurrent("ISO");
  Make();
  // Moves away from the first style, so that the last checks can tell a restored choice from a
  // default one.
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Styles(), 1));
  TakeLog();
  ASSERT_EQ(frame->SetSheetStyleSensitivity(ZYNDlgDisable), S_OK);
  // The style combo keeps a single blank line, whereas the orientation combo and the description
  // have no lines at all.
  EXPECT_EQ(Lines(frame->Styles()), Strings{""});
  EXPECT_EQ(frame->Styles()->GetSensitivity(), ZYNDlgDisable);
  EXPECT_TRUE(Lines(frame->Orientations()).empty());
  EXPECT_EQ(frame->Icon()->GetVisibility(), ZYNDlgHide);
  EXPECT_TRUE(Lines(frame->Description()).empty());
  EXPECT_TRUE(TakeLog().empty());
  ASSERT_EQ(frame->SetSheetStyleSensitivity(ZYNDlgEnable), S_OK);
  // Enabling the part again brings back the style chosen before, together with its icon and its
  // three description lines.
  EXPECT_EQ(frame->Styles()->GetSelect(), 1);
  EXPECT_EQ(frame->Icon()->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(Lines(frame->Description()).size(), 3u);
}

TEST_F(StdFrameTest, StylesWithoutNamesOrWithBadSizesAreShownSafely) {
  using sim::standards::SheetStyle;
  // A standard whose only style has no name is accepted. The style combo then shows one blank line
  // and is disabled, and nothing is described.
  sim::standards::AddNamedStandard({"Plain", false, "Plain", {SheetStyle{"", 1.0, 0, true, "", 0, 0}}, 0});
  sim::standards::AddNamedStandard(
      {"Mixed",
       false,
       "Mixed",
       {SheetStyle{"", 1.0, 0, true, "", 0, 0}, SheetStyle{"Named", 1.0, 0, true, "F", 1, 1}},
       0});
  sim::standards::AddNamedStandard({"Odd", false, "Odd", {SheetStyle{"Odd", -1.0, 0, true, "X", 100, 100}}, 0});
  SetCurrent("Plain");
  Make();
  EXPECT_EQ(Lines(frame->Styles()), Strings{""});
  EXPECT_EQ(frame->Styles()->GetSensitivity(), ZYNDlgDisable);
  EXPECT_TRUE(Lines(frame->Description()).empty());

  ZYNDrwStdItem mixed;
  ZYNUnicodeString name("Mixed");
  mixed.SetStdRTVFromName(name);
  // Named and unnamed styles in the same standard are refused as a whole, with one assertion.
  EXPECT_EQ(frame->SetStandard(mixed), E_FAIL);
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Non coherent style list detected.\n"), 1);

  ZYNDrwStdItem odd;
  ZYNUnicodeString oddName("Odd");
  odd.SetStdRTVFromName(oddName);
  // A scale of -1 cannot be written as a fraction and raises an assertion, but the standard is
  // still taken and its style listed.
  EXPECT_EQ(frame->SetStandard(odd), S_OK);
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Failed to convert scale value to fractio"), 1);
  EXPECT_EQ(Lines(frame->Styles()), Strings{"Odd"});
}

TEST_F(StdFrameTest, TheScaleIsShownAsAFraction) {
  using sim::standards::SheetStyle;
  // Scales below one read as 1:n and 2.0 as 2:1, while 0.75 needs both numbers, 3:4. A third has
  // no exact binary value, so the conversion has to accept a near match to arrive at 1:3.
  struct Case {
    double scale;
    const char* text;
  } cases[] = {{0.5, "1:2"}, {2.0, "2:1"}, {0.2, "1:5"}, {1.0 / 3.0, "1:3"}, {0.75, "3:4"}, {1.0 / 125.0, "1:125"}};
  for (const Case& c : cases) {
    Restart();
    sim::standards::AddNamedStandard({"Scaled", false, "Scaled", {SheetStyle{"S", c.scale, 0, true, "F", 1, 2}}, 0});
    SetCurrent("Scaled");
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    Make();
    ASSERT_EQ(Lines(frame->Description()).size(), 3u) << c.scale;
    // The scale is the third description line, after the format and the size, so the count is
    // asserted before the index is used.
    EXPECT_EQ(Lines(frame->Description())[2],
              std::string("ZYNStdAndSheetStyleFrame.styleDescription.globalScale") + c.text);
  }
}

TEST_F(StdFrameTest, RestrictingToProductDataLeavesNoStalePosition) {
  AddRep(kPid1, "Company");
  StoreAdded({kPid1}, {"Company"});
  SetCurrent("ISO");
  Make();
  ASSERT_EQ(frame->RestrictStandardsToStandardRep(), S_OK);
  EXPECT_EQ(Lines(frame->Standards()),
            (Strings{"Company [I_Z3K_Database]", "ZYNStdAndSheetStyleFrame.AddMore [I_Z3K_Add]"}));
  // ISO was current but is a named standard, so the restriction removes it and leaves none
  // selected.
  EXPECT_EQ(Current(), "<none>");
  // Back from the chooser, nothing stale is selected.
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Standards(), 1));
  ASSERT_TRUE(sim::plmchooser::PressCancel(sim::plmchooser::Current()));
  EXPECT_EQ(frame->Standards()->GetSelect(), -1);
  ASSERT_TRUE(sim::dialog::SelectLine(frame->Standards(), 0));
  EXPECT_EQ(Current(), "Company");
}

}  // namespace
