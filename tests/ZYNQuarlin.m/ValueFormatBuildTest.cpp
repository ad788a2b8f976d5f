// The value-format panel's controls: the full and the reduced page, the
// settings Build gives them, the resource chain, the reference flag read at
// construction and the copy that names the original's controls.
#include <cmath>
#include <numbers>
#include <string>

#include "SimDialog.h"
#include "ValueFormatFixture.h"
#include "ZYNDfuFrameToolbox.h"

namespace {
using valfmt::Probe;
using valfmt::Strings;

// The derived fixture adds no members; it gives these tests their own suite name while Make,
// Control, Combo, Lines and Modified come from the shared base.
class ValueFormatBuild : public valfmt::ValueFormatFixture {};

// Angle spinners keep radians, so the expected values below are written in degrees and multiplied
// by this; 45 * kDegree is the 0.785398 printed in the trees.
constexpr double kDegree = std::numbers::pi / 180.0;

// The test first pins the structure built for argument 1, then drives each of the five inputs as a
// user would and checks what their callbacks change.
TEST_F(ValueFormatBuild, TheReducedPageHoldsOnlyTheValueLayoutWithItsFiveCallbacks) {
  Make(1);
  // The whole tree is compared as one string, so an added, renamed or reordered control, or a
  // changed first state, fails here and the text must be updated with it. Two blanks of
  // indentation mean one level of nesting.
  EXPECT_EQ(sim::dialog::PrintTree(frame),
            "ValueFormat (ZYNDrwDimFrameValueFormat) sens=8 vis=2\n"
            "  FrameBase (ZYNDlgFrame) sens=8 vis=2\n"
            "    FrameLayout (ZYNDlgFrame) sens=8 vis=2\n"
            "      LabelLayoutSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "      LabelOrientation (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboOrientation (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "      LabelReference (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboReference (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "      LabelAngle (ZYNDlgLabel) sens=8 vis=2\n"
            "      SpinnerAngle (ZYNDlgSpinner) sens=8 vis=2 value=0.785398\n"
            "      LabelOffset (ZYNDlgLabel) sens=8 vis=2\n"
            "      SpinnerOffset (ZYNDlgSpinner) sens=8 vis=2 value=0\n"
            "      LabelInOutValue (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboInOutValue (ZYNDlgCombo) sens=8 vis=2 lines=[ZYNDrwDimFrameValueFormat.ComboInOutValueAUTO|"
            "ZYNDrwDimFrameValueFormat.ComboInOutValueIN|ZYNDrwDimFrameValueFormat.ComboInOutValueOUT] field=\"\"\n");
  // Pointers to controls that belong to the full page stay null on the reduced one, so panel code
  // that runs on both pages must check them before use.
  for (const void* member : Probe::FullPageMembers(*frame)) EXPECT_EQ(member, nullptr);
  // One label-and-control pair a row.
  EXPECT_EQ(Control("ComboInOutValue")->GetGridConstraints().row, 3);
  // Creation order is not screen order: the tree lists SpinnerOffset before ComboInOutValue, yet
  // the offset sits one grid row below it.
  EXPECT_EQ(Control("SpinnerOffset")->GetGridConstraints().row, 4);

  // The five layout callbacks answer the user.
  ZYNDlgCombo* reference = Combo("ComboReference");
  // Build leaves ComboReference without lines, so the test supplies two of its own to have
  // something to select.
  reference->SetLine("Dimension line");
  reference->SetLine("Extension line");
  // This selection has to come first: its callback fills ComboOrientation, which was built empty,
  // with three lines and disables the angle spinner.
  ASSERT_TRUE(sim::dialog::SelectLine(reference, 1));
  EXPECT_EQ(Lines(Combo("ComboOrientation")).size(), 3u);
  EXPECT_EQ(Control("SpinnerAngle")->GetSensitivity(), ZYNDlgDisable);
  // This works only on the lines the reference callback has just added. Choosing this orientation
  // makes the angle editable again, which the next check confirms.
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboOrientation"), 2));
  EXPECT_EQ(Control("SpinnerAngle")->GetSensitivity(), ZYNDlgEnable);
  // The controls are set to a mixed state so that finding them enabled later proves their
  // callbacks ran. SpinnerAngle, for one, is already enabled here and would pass the final check
  // without any callback.
  for (const char* name : {"SpinnerAngle", "SpinnerOffset", "ComboInOutValue"})
    Control(name)->SetSensitivity(ZYNDlgMixed);
  // Both spun values lie inside the limits the full-page test checks: 0.5 is within plus or minus
  // 3.14159 radians, and 0.002 within plus or minus 1.
  ASSERT_TRUE(sim::dialog::SpinTo(Control<ZYNDlgSpinner>("SpinnerAngle"), 0.5));
  ASSERT_TRUE(sim::dialog::SpinTo(Control<ZYNDlgSpinner>("SpinnerOffset"), 0.002));
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboInOutValue"), 2));
  for (const char* name : {"SpinnerAngle", "SpinnerOffset", "ComboInOutValue"})
    EXPECT_EQ(Control(name)->GetSensitivity(), ZYNDlgEnable) << name;
  // Five user changes have been made by now and the result is still 1, so this works as a flag and
  // not as a count.
  EXPECT_EQ(Modified(), 1);
}

// The full page is checked twice over: the printed tree covers order, nesting and first states,
// and the single checks after it cover settings the tree does not print, such as limits, units,
// widths and icons.
TEST_F(ValueFormatBuild, TheFullPageIsBuiltInOrderWithItsSettings) {
  // The text is registered before Make so that it is there when the label is built. Labels without
  // a text print no title part in the tree, which makes this one easy to spot.
  sim::dialog::DefineTitle("LabelReference", "Reference:");
  Make(0);
  // Every control in the order of creation, with its first states: the
  // description window hidden, the linear format disabled, blank titles set
  // by the panel and the other texts from the resource texts.
  EXPECT_EQ(sim::dialog::PrintTree(frame),
            "ValueFormat (ZYNDrwDimFrameValueFormat) sens=8 vis=2\n"
            "  _titleDimType (ZYNDrwPropertiesTitle) sens=8 vis=2\n"
            "    spaceSep1 (ZYNDlgSeparator) sens=8 vis=4\n"
            "    spaceSep2 (ZYNDlgSeparator) sens=8 vis=4\n"
            "    labelTitle (ZYNDlgLabel) sens=8 vis=2\n"
            "    labelSpace (ZYNDlgLabel) sens=8 vis=2 title=\" \"\n"
            "    separatorTitle (ZYNDlgSeparator) sens=8 vis=2\n"
            "  _frameDimType (ZYNDlgFrame) sens=8 vis=2\n"
            "    _labelDimTypeSpace (ZYNDlgLabel) sens=8 vis=2 title=\"  \"\n"
            "    _labelDimType (ZYNDlgLabel) sens=8 vis=2\n"
            "    _checkDriving (ZYNDlgCheckButton) sens=8 vis=2 off\n"
            "    _checkTakeBreakIntoAccnt (ZYNDlgCheckButton) sens=8 vis=2 off\n"
            "  FrameBase (ZYNDlgFrame) sens=8 vis=2\n"
            "    FrameLayoutTitle (ZYNDlgFrame) sens=8 vis=2\n"
            "      LabelLayoutTitle (ZYNDlgLabel) sens=8 vis=2\n"
            "      SeparatorLayoutTitle (ZYNDlgSeparator) sens=8 vis=2\n"
            "    FrameLayout (ZYNDlgFrame) sens=8 vis=2\n"
            "      LabelLayoutSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "      LabelOrientation (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboOrientation (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "      LabelReference (ZYNDlgLabel) sens=8 vis=2 title=\"Reference:\"\n"
            "      ComboReference (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "      LabelAngle (ZYNDlgLabel) sens=8 vis=2\n"
            "      SpinnerAngle (ZYNDlgSpinner) sens=8 vis=2 value=0.785398\n"
            "      LabelOffset (ZYNDlgLabel) sens=8 vis=2\n"
            "      SpinnerOffset (ZYNDlgSpinner) sens=8 vis=2 value=0\n"
            "      LabelInOutValue (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboInOutValue (ZYNDlgCombo) sens=8 vis=2 "
            "lines=[ZYNDrwDimFrameValueFormat.ComboInOutValueAUTO|ZYNDrwDimFrameValueFormat.ComboInOutValueIN|"
            "ZYNDrwDimFrameValueFormat.ComboInOutValueOUT] field=\"\"\n"
            "    FrameDualValueTitle (ZYNDlgFrame) sens=8 vis=2\n"
            "      LabelDualValueTitleSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "      LabelDualValueTitle (ZYNDlgLabel) sens=8 vis=2\n"
            "      SeparatorDualValueTitle (ZYNDlgSeparator) sens=8 vis=2\n"
            "    FrameDualValue (ZYNDlgFrame) sens=8 vis=2\n"
            "      LabelDualValueSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "      CheckButtonDualValue (ZYNDlgCheckButton) sens=8 vis=2 off\n"
            "      ComboDualValue (ZYNDlgCombo) sens=8 vis=2 "
            "lines=[*ZYNDrwDimFrameValueFormat.ComboDualValueLine0|ZYNDrwDimFrameValueFormat.ComboDualValueLine1|"
            "ZYNDrwDimFrameValueFormat.ComboDualValueLine2] field=\"ZYNDrwDimFrameValueFormat.ComboDualValueLine0\"\n"
            "  FrameFormatTitle (ZYNDlgFrame) sens=8 vis=2\n"
            "    LabelFormatTitleSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "    LabelFormatTitle (ZYNDlgLabel) sens=8 vis=2\n"
            "    SeparatorFormatTitle (ZYNDlgSeparator) sens=8 vis=2\n"
            "  FrameFormat (ZYNDlgFrame) sens=8 vis=2\n"
            "    LabelFormatSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "    LabelFormatColumn (ZYNDlgLabel) sens=8 vis=2 title=\"   \"\n"
            "    LabelValue (ZYNDlgLabel) sens=8 vis=2\n"
            "    LabelDualValue (ZYNDlgLabel) sens=8 vis=2\n"
            "    _labelDescription (ZYNDlgLabel) sens=8 vis=2\n"
            "    _comboDescriptionMain (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    _frameMoreInfoMain (ZYNDlgFrame) sens=8 vis=2\n"
            "      _labelMoreInfoMain (ZYNDlgLabel) sens=8 vis=2\n"
            "      _pushMoreInfoMain (ZYNDlgPushButton) sens=8 vis=2 icon=S_DrwMoreInfo\n"
            "    _comboDescriptionDual (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    _frameMoreInfoDual (ZYNDlgFrame) sens=8 vis=2\n"
            "      _labelMoreInfoDual (ZYNDlgLabel) sens=8 vis=2\n"
            "      _pushMoreInfoDual (ZYNDlgPushButton) sens=8 vis=2 icon=S_DrwMoreInfo\n"
            "    LabelValueLinear (ZYNDlgLabel) sens=8 vis=2\n"
            "    pFrameMoreInfoLinear (ZYNDlgFrame) sens=8 vis=2\n"
            "      _labelMoreInfoDual (ZYNDlgLabel) sens=8 vis=2\n"
            "      _pPushMoreInfoLinear (ZYNDlgPushButton) sens=8 vis=2 icon=S_DrwMoreInfo\n"
            "    _pComboDescriptionMainLinear (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    _pComboDisplayFactorLinear (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    _pComboValueFormatLinear (ZYNDlgCombo) sens=16 vis=2 "
            "lines=[ZYNDrwDimFrameValueFormat.ComboValueFormatLine0] field=\"\"\n"
            "    _pComboValuePrecisionLinear (ZYNDlgCombo) sens=8 vis=2 lines=[1|0.1|0.01|0.001|0.0001] field=\"\"\n"
            "    _labelUnitOrder (ZYNDlgLabel) sens=8 vis=2\n"
            "    _comboUnitOrder (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    _comboDualUnitOrder (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    LabelPrecision (ZYNDlgLabel) sens=8 vis=2\n"
            "    LabelDualValueFrac (ZYNDlgLabel) sens=8 vis=2\n"
            "    LabelDualValueFrac (ZYNDlgLabel) sens=8 vis=2\n"
            "    ComboValuePrecision (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    ComboDualValuePrecision (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    LabelFormat (ZYNDlgLabel) sens=8 vis=2\n"
            "    ComboValueFormat (ZYNDlgCombo) sens=8 vis=2 "
            "lines=[ZYNDrwDimFrameValueFormat.ComboValueFormatLine0|ZYNDrwDimFrameValueFormat.ComboValueFormatLine1] "
            "field=\"\"\n"
            "    ComboDualValueFormat (ZYNDlgCombo) sens=8 vis=2 "
            "lines=[ZYNDrwDimFrameValueFormat.ComboDualValueFormatLine0|ZYNDrwDimFrameValueFormat."
            "ComboDualValueFormatLine1] field=\"\"\n"
            "  _descriptionWnd (ZYNDrwDescriptionWnd) sens=8 vis=4\n"
            "    _frameDescription (ZYNDlgFrame) sens=8 vis=2\n"
            "      _labelDescription (ZYNDlgLabel) sens=8 vis=2\n"
            "      _comboDescription (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "    _multiParams (ZYNDlgMultiList) sens=8 vis=2\n"
            "  FrameFakeTitle (ZYNDlgFrame) sens=8 vis=2\n"
            "    LabelFakeTitleSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "    CheckButtonFakeTitle (ZYNDlgCheckButton) sens=8 vis=2 off\n"
            "    SeparatorFakeTitle (ZYNDlgSeparator) sens=8 vis=2\n"
            "  FrameFake (ZYNDlgFrame) sens=8 vis=2\n"
            "    LabelFakeSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "    LabelFakeColumn (ZYNDlgLabel) sens=8 vis=2 title=\"      \"\n"
            "    RadioButtonFakeNum (ZYNDlgRadioButton) sens=8 vis=2 off\n"
            "    RadioButtonFakeAlpha (ZYNDlgRadioButton) sens=8 vis=2 off\n"
            "    LabelFakeMain (ZYNDlgLabel) sens=8 vis=2\n"
            "    EditorFakeNumMain (ZYNDlgSpinner) sens=8 vis=2 value=0\n"
            "    EditorFakeAlphaMain (ZYNDlgEditor) sens=8 vis=2 text=\"\"\n"
            "    LabelFakeDual (ZYNDlgLabel) sens=8 vis=2\n"
            "    EditorFakeNumDual (ZYNDlgSpinner) sens=8 vis=2 value=0\n"
            "    EditorFakeAlphaDual (ZYNDlgEditor) sens=8 vis=2 text=\"\"\n");
  // Titles: blanks set by the panel, the rest from the resource texts.
  EXPECT_EQ(Control("_labelDimTypeSpace")->GetTitle().ToUTF8(), "  ");
  EXPECT_EQ(Control("LabelFormatColumn")->GetTitle().ToUTF8(), "   ");
  EXPECT_EQ(Control("LabelFakeColumn")->GetTitle().ToUTF8(), "      ");
  EXPECT_EQ(Control("LabelReference")->GetTitle().ToUTF8(), "Reference:");
  // This is the counterpart of the null check on the reduced page: the same list of members must
  // be completely filled here.
  for (const void* member : Probe::FullPageMembers(*frame)) EXPECT_NE(member, nullptr);

  // The two labels named alike are two controls, each in its column.
  EXPECT_NE(Probe::FractionMain(*frame), Probe::FractionDual(*frame));
  // Both labels are called LabelDualValueFrac, so a lookup by name could not tell them apart; the
  // probe fetches each one separately.
  EXPECT_EQ(Probe::FractionMain(*frame)->GetGridConstraints().column, 2);
  EXPECT_EQ(Probe::FractionDual(*frame)->GetGridConstraints().column, 4);
  EXPECT_EQ(Probe::LinearMoreInfoLabel(*frame)->GetDialogParent(), Control("_frameMoreInfoDual"));

  // Value layout spinners in base units.
  auto* angle = Control<ZYNDlgSpinner>("SpinnerAngle");
  // In radians the start value is 0.785398, the limits are plus or minus 3.14159 and the step is
  // 0.0872665. The tolerance absorbs rounding in the conversion from degrees.
  EXPECT_NEAR(angle->GetValue(), 45 * kDegree, 1e-12);
  EXPECT_NEAR(angle->GetMinimum(), -180 * kDegree, 1e-12);
  EXPECT_NEAR(angle->GetMaximum(), 180 * kDegree, 1e-12);
  EXPECT_NEAR(angle->GetStep(), 5 * kDegree, 1e-12);
  // The unit is Degree although the stored value is in radians, so code that sets or reads this
  // spinner must convert and not pass plain degrees.
  EXPECT_EQ(angle->GetUnit(), ZYNDlgControl::Degree);
  EXPECT_EQ(angle->GetPrecision(), 3);
  auto* offset = Control<ZYNDlgSpinner>("SpinnerOffset");
  EXPECT_EQ(offset->GetValue(), 0.0);
  EXPECT_NEAR(offset->GetMinimum(), -1.0, 1e-12);
  EXPECT_NEAR(offset->GetMaximum(), 1.0, 1e-12);
  EXPECT_EQ(offset->GetUnit(), ZYNDlgControl::Millimeter);
  EXPECT_EQ(offset->GetVisibleTextWidth(), 8);
  EXPECT_EQ(Combo("ComboReference")->GetDropDownTextWidth(), 14);
  EXPECT_EQ(Combo("ComboOrientation")->GetDropDownTextWidth(), 13);

  // The star marks the selected line. This combo starts with its first line chosen, and the tree
  // shows the same text in its field, whereas the other combos start with an empty field.
  EXPECT_EQ(Lines(Combo("ComboDualValue")),
            (Strings{"*ZYNDrwDimFrameValueFormat.ComboDualValueLine0", "ZYNDrwDimFrameValueFormat.ComboDualValueLine1",
                     "ZYNDrwDimFrameValueFormat.ComboDualValueLine2"}));
  // The linear column offers a single format where ComboValueFormat offers two, and the combo is
  // disabled as well, so the user cannot change it.
  EXPECT_EQ(Lines(Combo("_pComboValueFormatLinear")), (Strings{"ZYNDrwDimFrameValueFormat.ComboValueFormatLine0"}));
  // This is the state the tree prints as sens=16.
  EXPECT_EQ(Control("_pComboValueFormatLinear")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(Lines(Combo("_pComboValuePrecisionLinear")), (Strings{"1", "0.1", "0.01", "0.001", "0.0001"}));
  // Line indexes start at 0, so 4 is the fifth and last line. The exact comparison requires the
  // line to hold this very double and not a rounded or reparsed value.
  EXPECT_EQ(Combo("_pComboValuePrecisionLinear")->GetLine(4), 0.0001);
  EXPECT_EQ(Combo("_pComboValuePrecisionLinear")->GetStyle(), 0x160000);
  EXPECT_EQ(Lines(Combo("ComboDualValueFormat")), (Strings{"ZYNDrwDimFrameValueFormat.ComboDualValueFormatLine0",
                                                           "ZYNDrwDimFrameValueFormat.ComboDualValueFormatLine1"}));
  // One combo is sampled from each of four rows: description, unit order, precision and format.
  // The streamed name tells which one failed.
  for (const char* name : {"_comboDescriptionMain", "_comboUnitOrder", "ComboValuePrecision", "ComboDualValueFormat"})
    EXPECT_EQ(Control(name)->GetVisibleTextWidth(), 6) << name;
  auto* text = Control<ZYNDlgEditor>("EditorFakeAlphaDual");
  EXPECT_EQ(text->GetMaxLength(), 132);
  EXPECT_EQ(Control<ZYNDlgSpinner>("EditorFakeNumMain")->GetPrecision(), 12);
  // The three buttons must share one icon set. The lookup is asserted inside the loop because the
  // lines after it dereference the pointer.
  for (const char* name : {"_pushMoreInfoMain", "_pushMoreInfoDual", "_pPushMoreInfoLinear"}) {
    auto* button = Control<ZYNDlgPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->GetIconName(), "S_DrwMoreInfo");
    EXPECT_EQ(button->GetSelectedIconName(), "SP_DrwMoreInfo");
    EXPECT_EQ(button->GetFocusedIconName(), "SF_DrwMoreInfo");
    EXPECT_EQ(button->GetDisabledIconName(), "");
    EXPECT_EQ(button->GetIconFlag(), 0);
  }
  // The window itself is hidden, printed as vis=4, while its children keep vis=2: hiding the
  // parent leaves their own state alone, so showing the window is enough to reveal them.
  EXPECT_EQ(Probe::Window(*frame)->GetVisibility(), ZYNDlgHide);
  // Filling combos and setting start values during the build must not count as a change by the
  // user.
  EXPECT_EQ(Modified(), 0);
}

// Index 0 names the panel's own resource file and index 1 the base dialog's; past that the chain
// ends with an empty name.
TEST_F(ValueFormatBuild, TheResourceChainAndTheMetaClass) {
  Make(0);
  EXPECT_EQ(frame->GetResourceFilename(0), "ZYNDrwDimFrameValueFormat");
  // A negative index is treated like 0 and does not fail.
  EXPECT_EQ(frame->GetResourceFilename(-3), "ZYNDrwDimFrameValueFormat");
  EXPECT_EQ(frame->GetResourceFilename(1), "ZYNDialog");
  EXPECT_EQ(frame->GetResourceFilename(2), "");
  // The class name is a C string, so its characters are compared; comparing pointers could fail
  // for equal names.
  EXPECT_STREQ(frame->IsA(), "ZYNDrwDimFrameValueFormat");
  EXPECT_STREQ(ZYNDrwDimFrameValueFormat::MetaObject()->GetLateType(), "ZYNNull");
  // The bases are compared by address, which requires one shared meta object for ZYNDlgFrame.
  EXPECT_EQ(ZYNDrwDimFrameValueFormat::MetaObject()->GetBase(), ZYNDlgFrame::MetaObject());
  EXPECT_TRUE(frame->IsAKindOf("ZYNDlgFrame"));
  // A text the resource file defines, even an empty one, wins.
  sim::dialog::DefineResourceText("ZYNDrwDimFrameValueFormat", "SeeChamfer", "");
  EXPECT_TRUE(frame->GetResourceValueFromKey("SeeChamfer").IsNull());
  // The test defines this key only for the second file in the chain, so finding it shows that the
  // lookup goes on past the panel's own file. It is defined after Make, so texts are looked up at
  // the call and not stored at construction.
  sim::dialog::DefineResourceText("ZYNDialog", "OK", "Fine");
  EXPECT_EQ(frame->GetResourceValueFromKey("OK").ToUTF8(), "Fine");
}

TEST_F(ValueFormatBuild, TheCumulatedReferenceFlagFollowsTheStandard) {
  // This is a reference into the standard itself, so each edit in the loop is what the next panel
  // reads.
  auto& integers = sim::standard::StandardOf(*standard).integers;
  struct Case {
    const char* what;
    int line;  // -1: not in the standard
    bool activeView;
    int flag;
  } cases[] = {{"line 2", 2, true, 0},
               {"line 1", 1, true, 1},
               {"line 0", 0, true, 1},
               {"not in the standard", -1, true, 1},
               {"no active view", 2, false, 1}};
  auto* context = drawing->Get<sim::drafting::ContextManagerFacet>();
  for (const Case& c : cases) {
    // Erasing first keeps the cases independent. Without it, the case that is not in the standard
    // would still find the 0 left by the case before it, and would pass with flag 1 for the wrong
    // reason.
    integers.erase("Dimension.CUMLTxtReference");
    if (c.line >= 0) integers["Dimension.CUMLTxtReference"] = c.line;
    context->view = c.activeView ? view : nullptr;
    // The flag is read at construction, so each case needs a new panel; changing the standard
    // under an existing one would test nothing.
    auto* panel = new ZYNDrwDimFrameValueFormat(page.get(), "ValueFormat", 0);
    EXPECT_EQ(Probe::CumulReferenceFlag(*panel), c.flag) << c.what;
    EXPECT_EQ(Probe::ReducedPage(*panel), 0);
  }
  // None of the builds may raise an assertion, not even those with the entry or the view missing.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Copy construction and assignment take over the pointers and values, but leave the controls with
// the original. The copied pointers are therefore usable only as long as the original's controls
// live.
TEST_F(ValueFormatBuild, ACopyNamesTheOriginalsControlsAndOwnsNone) {
  Make(0);
  // The lists get one entry each before copying, so that the copy has contents to show.
  Probe::FactorCounts(*frame).Append(2);
  Probe::DescriptionNames(*frame).Append(ZYNUnicodeString("LEN1"));
  // Focusing the editor is the only user action in this test, and it sets the modified flag that
  // the copy is later expected to carry as 1.
  sim::dialog::FocusIn(Control<ZYNDlgEditor>("EditorFakeAlphaMain"));
  {
    // The copy lives in an inner block so that it is released before the final checks on the
    // original's controls.
    sim::Ref<ZYNDrwDimFrameValueFormat> copy =
        sim::Ref<ZYNDrwDimFrameValueFormat>::Adopt(new ZYNDrwDimFrameValueFormat(*frame));
    EXPECT_EQ(copy->GetDialogParent(), nullptr);
    EXPECT_TRUE(copy->GetChildren().empty());
    EXPECT_EQ(Probe::Reference(*copy), Combo("ComboReference"));
    EXPECT_EQ(Probe::Window(*copy), Probe::Window(*frame));
    EXPECT_EQ(Probe::Modified(*copy), 1);
    EXPECT_EQ(Probe::FactorCounts(*copy).Size(), 1);
    // The lists are the copy's own.
    Probe::FactorCounts(*copy).Append(3);
    // The copy now has two entries; a list shared between the two panels would show 2 here as
    // well.
    EXPECT_EQ(Probe::FactorCounts(*frame).Size(), 1);

    // The target is built as a reduced page on purpose: it has no ComboValuePrecision of its own,
    // so both that pointer and the page kind have to come from the assignment.
    auto* other = new ZYNDrwDimFrameValueFormat(page.get(), "Other", 1);
    *other = *frame;
    EXPECT_EQ(Probe::PrecisionMain(*other), Combo("ComboValuePrecision"));
    EXPECT_EQ(Probe::ReducedPage(*other), 0);
    // This list counts from 1: the single name appended above is found at index 1.
    EXPECT_EQ(Probe::DescriptionNames(*other)[1].ToUTF8(), "LEN1");
  }
  // Dropping the copy left the controls alive.
  EXPECT_EQ(Combo("ComboReference")->GetLineCount(), 0);
  // Selecting a line goes through the live control and reports success, which is a stronger check
  // than reading a line count.
  EXPECT_TRUE(sim::dialog::SelectLine(Combo("ComboInOutValue"), 1));
}
}  // namespace
