// The sheet page frame: the controls it builds, a record shown and read
// back, the callbacks that keep the page consistent while the user edits it,
// and what it does with records and input it cannot use.
#include <cmath>

#include "SheetFrameFixture.h"
#include "SimDialog.h"
#include "ZYNDlgToolsOptionsFrame.h"

namespace {
// Tests the sheet frame by itself, from the controls it builds to the records it shows and reads
// back and the callbacks that keep its groups consistent. A test builds the frame, shows a record,
// acts as the user would through the dialog helpers, and then looks at controls, a freshly read
// record, or the counts of assertions raised. Those counts matter as much as the values: unusable
// input has to be reported a known number of times, and ordinary use not at all. A length of 150
// in a record appears as 0.15 in a control.
TEST_F(SheetFrameTest, BuildMakesTheSixGroupsAndTheirControlsInPlace) {
  Build();
  struct Row {
    const char* name;
    const char* kind;
    const char* parent;
  } rows[] = {{"NameFrame", "ZYNDlgFrame", "ZYNDrwFrameSheet"},
              {"NameEditor", "ZYNDlgEditor", "NameFrame"},
              {"globalScaleEditor", "ZYNDfuDlgFractionalEditors", "ZYNDrwFrameSheet"},
              {"FormatTOFrame", "ZYNDlgToolsOptionsFrame", "ZYNDrwFrameSheet"},
              {"FormatCombo", "ZYNDlgCombo", "OptionsFrame"},
              {"FormatPortraitRadio", "ZYNDlgRadioButton", "FormatOrientationFrame"},
              {"ProjectionFirstAngleRadio", "ZYNDlgRadioButton", "OptionsFrame"},
              {"Generative3DAxisRadio", "ZYNDlgRadioButton", "OptionsFrame"},
              {"PAHeigthSpinner", "ZYNDlgSpinner", "OptionsFrame"},
              {"fmtCombo", "ZYNDlgCombo", "OptionsFrame"}};
  // The names are lookup keys, so their spelling, PAHeigthSpinner included, has to stay the same
  // here and in the frame. A name that does not match gives null and ends the test at the
  // assertion.
  for (const Row& r : rows) {
    ZYNDialog* c = Control(r.name);
    ASSERT_NE(c, nullptr) << r.name;
    EXPECT_STREQ(c->IsA(), r.kind) << r.name;
    EXPECT_EQ(c->GetDialogParent()->GetName(), r.parent) << r.name;
  }
  EXPECT_TRUE(Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor")->IsEmpty());
  EXPECT_EQ(Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor")->GetMode(), 2);
  EXPECT_EQ(Control("FormatCombo")->GetStyle(), 0x140000);
  const auto& cell = Control("FormatPortraitLandscapeIcon")->GetGridConstraints();
  EXPECT_EQ(cell.row, 3);
  EXPECT_EQ(cell.rows, 2);
  EXPECT_EQ(cell.justification, 122);
  auto* width = Control<ZYNDlgSpinner>("PAWidthSpinner");
  EXPECT_EQ(width->GetUnit(), ZYNDlgControl::Millimeter);
  EXPECT_EQ(width->GetPrecision(), 3);
  EXPECT_EQ(width->GetMinimum(), 0.0);
  // A position may be negative, down to minus the largest width, whereas a width starts at 0.
  EXPECT_EQ(Control<ZYNDlgSpinner>("PAXPosSpinner")->GetMinimum(), -width->GetMaximum());
  // Stacked top to bottom: name, scale, format, projection, generative, print area.
  std::vector<std::string> order;
  for (ZYNDialog* g : frame->GetAttachments().at(0).controls) order.push_back(g->GetName());
  EXPECT_EQ(order, (std::vector<std::string>{"NameFrame", "globalScaleEditor", "FormatTOFrame", "ProjectionTOFrame",
                                             "GenerativeTOFrame", "PATOFrame"}));
  EXPECT_EQ(frame->GetResourceFile(0), "ZYNDrwFrameSheet");
  EXPECT_EQ(frame->GetResourceFile(1), "ZYNDlgFrame");
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(SheetFrameTest, ScaleEditorThatCannotBeEmptiedStopsTheBuild) {
  // Has to be set before Build, which is where the scale editor is emptied.
  sim::dialog::SetFractionalEmptyingFails(true);
  Build();
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // The format group comes after the scale editor in the build, so its absence shows that the
  // build stopped there and did not just report the failure.
  EXPECT_EQ(Control("FormatTOFrame"), nullptr);
  ZYNDrwSheetEditorValues v;
  // On a half-built frame both calls must return an error instead of using missing controls. Each
  // raises one pointer assertion, hence the 2 below.
  EXPECT_EQ(frame->SetValues(v), E_UNEXPECTED);
  EXPECT_EQ(frame->GetValues(v), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
}

TEST_F(SheetFrameTest, RecordShownIsReadBackUnchanged) {
  Build();
  ZYNDrwSheetEditorValues shown = Record();
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_EQ(Control("NameLabel")->GetTitle().ToUTF8(), "Name:");
  EXPECT_EQ(Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor")->GetText().ToUTF8(), "0.5");
  EXPECT_EQ(Selected("FormatCombo"), "A4");
  EXPECT_TRUE(On("FormatPortraitRadio"));
  EXPECT_EQ(Control("FormatPortraitLandscapeIcon")->GetIconName(), "I32_Portrait");
  EXPECT_EQ(Control("ProjectionIcon")->GetIconName(), "I_WizardANSI");
  EXPECT_EQ(Sensitivity("FormatWidthEdit"), ZYNDlgDisable);                      // a standard format is not sized
  EXPECT_DOUBLE_EQ(Control<ZYNDlgSpinner>("PAWidthSpinner")->GetValue(), 0.15);  // metres

  // GetValues leaves alone what only travels to the frame.
  ZYNDrwSheetEditorValues read;
  // Values the frame would not produce itself, 99 and -1 among them, so that any write to these
  // fields would show.
  read._nameLabel = ZYNUnicodeString("untouched");
  read._formatWidthState = 99;
  read._formatWidth = -1;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  EXPECT_EQ(read._nameLabel.ToUTF8(), "untouched");
  EXPECT_EQ(read._formatWidthState, 99);
  EXPECT_EQ(read._formatWidth, -1);
  EXPECT_EQ(read._formats.Size(), 0);
  EXPECT_EQ(read._name.ToUTF8(), "Sheet.1");
  EXPECT_EQ(read._nameState, 8);
  EXPECT_EQ(read._scaleState, 8);
  EXPECT_DOUBLE_EQ(read._scale, 0.5);
  EXPECT_EQ(read._projectionMethod, 1);
  EXPECT_EQ(read._generativePositioning, 1);
  // Compared as base handles, so the check asks whether it is the same object and not whether the
  // interface pointers match.
  EXPECT_TRUE(ZYNBaseUnknown_var(read._format) == ZYNBaseUnknown_var(a4.get()));
  EXPECT_EQ(read._formatState, 8);
  EXPECT_EQ(read._orientation, 0);
  EXPECT_TRUE(read._formatDisplay);
  EXPECT_TRUE(read._printAreaActive);
  EXPECT_EQ(read._printAreaActivationState, 8);
  EXPECT_DOUBLE_EQ(read._printAreaX, 10);
  EXPECT_DOUBLE_EQ(read._printAreaHeight, 100);
  for (int s : {read._nameVisibility, read._scaleVisibility, read._formatVisibility, read._projectionVisibility,
                read._generativeVisibility, read._printAreaVisibility})
    EXPECT_EQ(s, 2);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(SheetFrameTest, MixedGroupsShowEmptyAndReadBackMixed) {
  Build();
  ZYNDrwSheetEditorValues shown = Record();
  shown._nameState = shown._scaleState = shown._projectionState = shown._generativeState = 32;
  shown._orientationState = shown._formatDisplayState = 32;
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_TRUE(Control<ZYNDlgEditor>("NameEditor")->GetText().IsNull());
  EXPECT_TRUE(Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor")->IsEmpty());
  for (const char* r : {"ProjectionFirstAngleRadio", "ProjectionThirdAngleRadio", "GenerativeCenterOfGravityRadio",
                        "Generative3DAxisRadio", "FormatPortraitRadio", "FormatLandscapeRadio"})
    EXPECT_FALSE(On(r)) << r;
  // With no projection defined the icon falls back to the one also used for method 1, so the icon
  // alone does not tell mixed from third angle.
  EXPECT_EQ(Control("ProjectionIcon")->GetIconName(), "I_WizardANSI");
  ZYNDrwSheetEditorValues read;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  for (int s : {read._nameState, read._scaleState, read._projectionState, read._generativeState, read._orientationState,
                read._formatDisplayState})
    EXPECT_EQ(s, 32);

  // What the user settles is defined again.
  sim::dialog::TypeText(Control<ZYNDlgEditor>("NameEditor"), ZYNUnicodeString("Front"));
  // A ratio is accepted as well as a decimal: 1:4 reads back as 0.25.
  sim::dialog::TypeFraction(Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor"), ZYNUnicodeString("1:4"));
  sim::dialog::ClickRadio(Control<ZYNDlgRadioButton>("ProjectionFirstAngleRadio"));
  sim::dialog::Click(Control<ZYNDlgCheckButton>("FormatDisplayCheck"));
  EXPECT_EQ(Control("ProjectionIcon")->GetIconName(), "I_WizardISO");
  ZYNDrwSheetEditorValues again;
  ASSERT_EQ(frame->GetValues(again), S_OK);
  EXPECT_EQ(again._name.ToUTF8(), "Front");
  EXPECT_EQ(again._nameState, 8);
  EXPECT_DOUBLE_EQ(again._scale, 0.25);
  EXPECT_EQ(again._projectionState, 8);
  EXPECT_EQ(again._projectionMethod, 0);
  EXPECT_EQ(again._formatDisplayState, 8);
  // The generative group was not touched, so it stays mixed while its neighbours become defined;
  // settling one group must not settle another.
  EXPECT_EQ(again._generativeState, 32);

  // A name the user empties is mixed, so not written.
  sim::dialog::TypeText(Control<ZYNDlgEditor>("NameEditor"), ZYNUnicodeString());
  ASSERT_EQ(frame->GetValues(again), S_OK);
  EXPECT_EQ(again._nameState, 32);
}

TEST_F(SheetFrameTest, FormatChoiceDrivesSizeEditorsOrientationsAndPresets) {
  // The suffixes bring their own leading space, because the frame joins format name and suffix
  // directly: "A4" and " P" give "A4 P". Undefined messages would appear as their keys.
  sim::dialog::DefineMessage("ZYNDrwFrameSheet", "Portrait", " P");
  sim::dialog::DefineMessage("ZYNDrwFrameSheet", "Landscape", " L");
  sim::dialog::DefineMessage("ZYNDrwFrameSheet", "SelectFormat", "Select");
  Build();
  ASSERT_EQ(frame->SetValues(Record()), S_OK);
  EXPECT_EQ(Lines("FormatCombo"), "A4|Tall|Wide|Mine");
  // Mode 2 gives a portrait preset only, mode 3 a landscape one, others both.
  EXPECT_EQ(Lines("fmtCombo"), "Select|A4 P|A4 L|Tall P|Wide L|Mine P|Mine L");
  auto* combo = Control<ZYNDlgCombo>("FormatCombo");
  // Each row is a line to select and what must follow. Tall, 100 by 300, allows portrait only and
  // shows a width of 0.1; Wide, 500 by 200, allows landscape only and shows 0.5. Mine is the one
  // format whose size can be edited. A4 comes last, so selecting it is a real change and has to
  // bring portrait back.
  struct Row {
    int line;
    int sizeSensitivity, portrait, landscape;
    bool portraitOn;
    double width;
  } rows[] = {
      {1, 16, 8, 16, true, 0.1}, {2, 16, 16, 8, false, 0.5}, {3, 8, 8, 8, false, 0.4}, {0, 16, 8, 8, true, 0.21}};
  for (const Row& r : rows) {
    ASSERT_TRUE(sim::dialog::SelectLine(combo, r.line));
    EXPECT_EQ(Sensitivity("FormatWidthEdit"), r.sizeSensitivity) << r.line;
    EXPECT_EQ(Sensitivity("FormatHeightEdit"), r.sizeSensitivity) << r.line;
    EXPECT_EQ(Sensitivity("FormatPortraitRadio"), r.portrait) << r.line;
    EXPECT_EQ(Sensitivity("FormatLandscapeRadio"), r.landscape) << r.line;
    EXPECT_EQ(On("FormatPortraitRadio"), r.portraitOn) << r.line;
    EXPECT_EQ(Control("FormatPortraitLandscapeIcon")->GetIconName(), r.portraitOn ? "I32_Portrait" : "I32_Landscape");
    EXPECT_DOUBLE_EQ(Control<ZYNDlgEditor>("FormatWidthEdit")->GetValue(), r.width) << r.line;
  }
  // A preset fills the print-area size and the combo goes back to its prompt.
  auto* presets = Control<ZYNDlgCombo>("fmtCombo");
  ASSERT_TRUE(sim::dialog::SelectLine(presets, 2));
  EXPECT_DOUBLE_EQ(Control<ZYNDlgSpinner>("PAWidthSpinner")->GetValue(), 0.297);
  EXPECT_DOUBLE_EQ(Control<ZYNDlgSpinner>("PAHeigthSpinner")->GetValue(), 0.21);
  EXPECT_EQ(presets->GetSelect(), 0);
  // The prompt line is not a preset. With a size no preset has, selecting it shows that the
  // spinners are left alone.
  Control<ZYNDlgSpinner>("PAWidthSpinner")->SetValue(0.05);
  ASSERT_TRUE(sim::dialog::SelectLine(presets, 0));
  EXPECT_DOUBLE_EQ(Control<ZYNDlgSpinner>("PAWidthSpinner")->GetValue(), 0.05);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(SheetFrameTest, SizingTheCustomFormatSwitchesOrientationAndResizesIt) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  v._format = custom.get();
  // The record still carries 210 by 297 as the size, although the custom format is 400 by 300. The
  // frame works from the size in its editors, which is why 210 appears as the short side below.
  v._formatWidthState = v._formatHeightState = 8;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  EXPECT_EQ(Sensitivity("FormatWidthEdit"), ZYNDlgEnable);
  auto* height = Control<ZYNDlgEditor>("FormatHeightEdit");
  // 0.6 metres are 600 millimetres. Against a width of 210 the sheet is taller than wide, so
  // portrait is on, and the format is stored as 600 by 210 whatever the orientation.
  ASSERT_TRUE(sim::dialog::TypeText(height, ZYNUnicodeString("0.6")));
  EXPECT_TRUE(On("FormatPortraitRadio"));
  auto* sized = custom->Get<sim::drafting::FormatFacet>();
  EXPECT_DOUBLE_EQ(sized->width, 600);  // long side first
  EXPECT_DOUBLE_EQ(sized->height, 210);
  // A size that is no number changes nothing.
  ASSERT_TRUE(sim::dialog::TypeText(height, ZYNUnicodeString("tall")));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_DOUBLE_EQ(sized->width, 600);
  EXPECT_TRUE(On("FormatPortraitRadio"));
}

TEST_F(SheetFrameTest, TypedFormatNameBecomesACustomFormatOnlyWhereAllowedAndValid) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  v._customFormatAllowed = false;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  auto* combo = Control<ZYNDlgCombo>("FormatCombo");
  ASSERT_TRUE(sim::dialog::SelectLine(combo, 1));  // "Tall" becomes the current name
  // Custom formats are not allowed here, so the typed name is dropped, the field returns to the
  // last accepted name, and no format is created.
  sim::dialog::TypeInField(combo, ZYNUnicodeString("New"));
  EXPECT_EQ(Selected("FormatCombo"), "Tall");
  EXPECT_EQ(sim::Journal::Count("drafting.format.create"), 0);

  v._customFormatAllowed = true;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  // Makes A4 the accepted name again, the one the field must return to after the bad name.
  ASSERT_TRUE(sim::dialog::SelectLine(combo, 0));
  sim::dialog::TypeInField(combo, ZYNUnicodeString("Bad/Name"));
  ASSERT_EQ(sim::Journal::Count("notify"), 1);
  auto box = sim::Journal::Of("notify")[0];
  EXPECT_EQ(box["name"], "formatNameErrorNotif");
  EXPECT_EQ(box["style"], "0x8000200");
  EXPECT_EQ(box["title"], "ZYNDrwFrameSheet.InvalidFormatNameTitle");
  EXPECT_EQ(box["text"], "ZYNDrwFrameSheet.InvalidFormatNameMessage");
  EXPECT_EQ(Selected("FormatCombo"), "A4");

  // The size of a standard format is read-only; the new format takes it.
  EXPECT_FALSE(sim::dialog::TypeText(Control<ZYNDlgEditor>("FormatWidthEdit"), ZYNUnicodeString("0.3")));
  sim::dialog::TypeInField(combo, ZYNUnicodeString("Poster"));
  EXPECT_EQ(sim::Journal::Count("drafting.format.create"), 1);
  // The new format is added after the existing ones, so their line numbers stay valid.
  EXPECT_EQ(Lines("FormatCombo"), "A4|Tall|Wide|Mine|Poster");
  EXPECT_EQ(Selected("FormatCombo"), "Poster");
  EXPECT_EQ(Sensitivity("FormatWidthEdit"), ZYNDlgEnable);
  auto sizes = sim::Journal::Of("drafting.format.size");
  ASSERT_EQ(sizes.size(), 1u);
  // Taken over from A4 with the long side first, in the same order as when a custom format is
  // resized.
  EXPECT_EQ(sizes[0]["long"], "297");
  EXPECT_EQ(sizes[0]["short"], "210");
  ZYNDrwSheetEditorValues read;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  ZYNIDibFormat_var chosen(read._format.get());
  ASSERT_TRUE(chosen);
  ZYNUnicodeString name;
  chosen->GetName(name);
  EXPECT_EQ(name.ToUTF8(), "Poster");
}

TEST_F(SheetFrameTest, PrintAreaSpinnersFollowTheActivationAndBecomeDefinedWhenTouched) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  v._printAreaActive = false;
  v._printAreaXState = v._printAreaYState = v._printAreaWidthState = v._printAreaHeightState = 16;
  // Overrides the 16 just assigned to the width, so this line has to follow the one above.
  v._printAreaWidthState = 32;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  EXPECT_EQ(Sensitivity("PAXPosSpinner"), ZYNDlgDisable);
  EXPECT_EQ(Sensitivity("PAWidthSpinner"), ZYNDlgDisable);
  EXPECT_EQ(Sensitivity("fmtCombo"), ZYNDlgDisable);
  ASSERT_TRUE(sim::dialog::Click(Control<ZYNDlgCheckButton>("PAActivationCheck")));
  EXPECT_EQ(Sensitivity("PAXPosSpinner"), ZYNDlgEnable);
  // Activation makes the disabled spinners usable but keeps a mixed one mixed; enabling it would
  // pass its empty value off as a real one.
  EXPECT_EQ(Sensitivity("PAWidthSpinner"), ZYNDlgMixed);
  EXPECT_EQ(Sensitivity("fmtCombo"), ZYNDlgEnable);
  ASSERT_TRUE(sim::dialog::SpinTo(Control<ZYNDlgSpinner>("PAYPosSpinner"), 0.03));
  ZYNDrwSheetEditorValues read;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  EXPECT_TRUE(read._printAreaActive);
  // Being usable is not being defined: X was not touched and still reports 16. Y was spun to 0.03
  // metres and now reads as defined, 30 millimetres.
  EXPECT_EQ(read._printAreaXState, 16);
  EXPECT_EQ(read._printAreaYState, 8);
  EXPECT_DOUBLE_EQ(read._printAreaY, 30);
  EXPECT_EQ(read._printAreaWidthState, 32);
  EXPECT_DOUBLE_EQ(read._printAreaWidth, 0.0);  // mixed: not read
}

// Faults mended: a group hidden once comes back, a format the combo does not
// offer reads as mixed instead of failing the whole page, a scale no sheet
// gave stays read-only, and a typed scale that is no number reads as one no
// range holds.
TEST_F(SheetFrameTest, HiddenGroupsComeBackInTheirPlaceWhenShownAgain) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  v._scaleVisibility = v._projectionVisibility = v._formatVisibility = 4;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  for (const char* g : {"globalScaleEditor", "ProjectionTOFrame", "FormatTOFrame"})
    EXPECT_EQ(Control(g)->GetVisibility(), ZYNDlgHide) << g;
  // Hidden groups leave the attachment, three of six here, so that they take no room on the page.
  EXPECT_EQ(frame->GetAttachments().at(0).controls.size(), 3u);
  ZYNDrwSheetEditorValues hidden;
  ASSERT_EQ(frame->GetValues(hidden), S_OK);
  EXPECT_EQ(hidden._formatVisibility, 4);
  // A hidden group is not read, so the format in the fresh record stays null.
  EXPECT_TRUE(hidden._format.IsNull());

  ASSERT_EQ(frame->SetValues(Record()), S_OK);
  // Goes through every attachment and not just the first, because a group put back at the end of
  // any of them would no longer be in its built position.
  for (const ZYNDlgAttachment& a : frame->GetAttachments()) {
    std::vector<std::string> order;
    for (ZYNDialog* g : a.controls) order.push_back(g->GetName());
    EXPECT_EQ(order, (std::vector<std::string>{"NameFrame", "globalScaleEditor", "FormatTOFrame", "ProjectionTOFrame",
                                               "GenerativeTOFrame", "PATOFrame"}));
  }
  ZYNDrwSheetEditorValues read;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  EXPECT_EQ(read._scaleVisibility, 2);
  EXPECT_EQ(read._formatVisibility, 2);
  EXPECT_EQ(read._projectionMethod, 1);
}

TEST_F(SheetFrameTest, FormatTheComboDoesNotOfferReadsMixedAndTheRestIsRead) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  // A valid format, but not in the record's list, so the combo has no line to select for it. It is
  // reported once and shown as mixed.
  auto stranger = sim::drafting::MakeFormat("Stranger", 1, 2);
  v._format = stranger.get();
  ASSERT_EQ(frame->SetValues(v), S_OK);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(Sensitivity("FormatCombo"), ZYNDlgMixed);
  sim::dialog::TypeText(Control<ZYNDlgEditor>("NameEditor"), ZYNUnicodeString("Renamed"));
  ZYNDrwSheetEditorValues read;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  EXPECT_EQ(read._formatState, 32);
  EXPECT_EQ(read._name.ToUTF8(), "Renamed");
  // The orientation is read after all, so a format that cannot be read does not take the rest of
  // its group with it.
  EXPECT_EQ(read._orientationState, 8);

  // A combo left defined with nothing selected is reported and read as mixed.
  ASSERT_EQ(frame->SetValues(Record()), S_OK);
  // Here the combo is still enabled but has no selection, unlike the mixed case above. It must
  // read as mixed as well, and the print area value checked below shows that reading goes on.
  Control<ZYNDlgCombo>("FormatCombo")->ClearSelect();
  ASSERT_EQ(frame->GetValues(read), S_OK);
  EXPECT_EQ(read._formatState, 32);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  EXPECT_DOUBLE_EQ(read._printAreaX, 10);
}

TEST_F(SheetFrameTest, ScaleThatNoSheetGaveStaysReadOnlyAndATypedNonNumberIsNoScale) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  // The field stays disabled, refuses typing, and hands the same 16 back, which is the state the
  // editor does not write.
  v._scaleState = 16;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  auto* scale = Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor");
  EXPECT_EQ(scale->GetSensitivity(), ZYNDlgDisable);
  EXPECT_FALSE(sim::dialog::TypeFraction(scale, ZYNUnicodeString("2")));
  ZYNDrwSheetEditorValues read;
  ASSERT_EQ(frame->GetValues(read), S_OK);
  EXPECT_EQ(read._scaleState, 16);

  ASSERT_EQ(frame->SetValues(Record()), S_OK);
  EXPECT_EQ(scale->GetSensitivity(), ZYNDlgEnable);
  // Text, a division by zero and an infinity all read as defined but not finite. The state stays
  // 8, so it is the value itself that must fail the range check later.
  for (const char* typed : {"big", "1:0", "inf"}) {
    ASSERT_TRUE(sim::dialog::TypeFraction(scale, ZYNUnicodeString(typed)));
    ASSERT_EQ(frame->GetValues(read), S_OK);
    EXPECT_EQ(read._scaleState, 8) << typed;
    EXPECT_FALSE(std::isfinite(read._scale)) << typed;
  }
}

TEST_F(SheetFrameTest, FormatListsWithStrangersEmptyNamesAndFailingQueriesAreSkipped) {
  Build();
  ZYNDrwSheetEditorValues v = Record();
  // Each entry is left out in a different place. The plain object is in neither combo, the unnamed
  // format has no line in either, and the one whose mode query fails is offered as a format but
  // gets no presets. The negative mode is treated like a format with both orientations.
  auto unnamed = sim::drafting::MakeFormat("", 10, 20);
  auto broken = sim::drafting::MakeFormat("Broken", 10, 20);
  broken->Get<sim::drafting::FormatFacet>()->modeAnswer = E_FAIL;
  auto negative = sim::drafting::MakeFormat("Odd", 30, 40, -2);
  auto notAFormat = sim::Object::Make("Thing");
  v._formats = {ZYNBaseUnknown_var(notAFormat.get()), ZYNBaseUnknown_var(unnamed.get()),
                ZYNBaseUnknown_var(broken.get()), ZYNBaseUnknown_var(negative.get()), ZYNBaseUnknown_var(a4.get())};
  ASSERT_EQ(frame->SetValues(v), S_OK);
  EXPECT_EQ(Lines("FormatCombo"), "Broken|Odd|A4");
  // The unnamed format still gives presets, which the preset combo skips.
  EXPECT_EQ(Lines("fmtCombo"),
            "ZYNDrwFrameSheet.SelectFormat|OddZYNDrwFrameSheet.Portrait|OddZYNDrwFrameSheet.Landscape|"
            "A4ZYNDrwFrameSheet.Portrait|A4ZYNDrwFrameSheet.Landscape");
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);  // the stranger, in the format and preset lists
  ASSERT_TRUE(sim::dialog::SelectLine(Control<ZYNDlgCombo>("FormatCombo"), 1));
  EXPECT_EQ(Sensitivity("FormatPortraitRadio"), ZYNDlgEnable);  // a negative mode offers both
  EXPECT_EQ(Sensitivity("FormatLandscapeRadio"), ZYNDlgEnable);
  ZYNDrwSheetEditorValues read;
  EXPECT_EQ(frame->GetValues(read), S_OK);
}
}  // namespace

namespace {
TEST_F(SheetFrameTest, PresetOfAFormatWhoseSizeCannotBeReadIsAHundredSquare) {
  const ZYNMetaClass* meta = ZYNDrwPrintSheetFormat::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYNDrwPrintSheetFormat");
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  Build();
  ZYNDrwSheetEditorValues v = Record();
  auto unsized = sim::drafting::MakeFormat("Unsized", 10, 20, 3);
  // The mode can still be read, and 3 gives the landscape preset only; just the size query fails.
  unsized->Get<sim::drafting::FormatFacet>()->sizeAnswer = E_FAIL;
  v._formats = {ZYNBaseUnknown_var(unsized.get())};
  v._format = nullptr;
  v._formatState = 32;
  ASSERT_EQ(frame->SetValues(v), S_OK);
  // Counted before any selection: the size is read while the presets are filled in, not when one
  // is chosen.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  ASSERT_EQ(Lines("fmtCombo"), "ZYNDrwFrameSheet.SelectFormat|UnsizedZYNDrwFrameSheet.Landscape");
  ASSERT_TRUE(sim::dialog::SelectLine(Control<ZYNDlgCombo>("fmtCombo"), 1));
  // The fallback of 100 by 100 millimetres, shown in metres.
  EXPECT_DOUBLE_EQ(Control<ZYNDlgSpinner>("PAWidthSpinner")->GetValue(), 0.1);
  EXPECT_DOUBLE_EQ(Control<ZYNDlgSpinner>("PAHeigthSpinner")->GetValue(), 0.1);
  EXPECT_EQ(Sensitivity("FormatCombo"), ZYNDlgMixed);
}
}  // namespace
