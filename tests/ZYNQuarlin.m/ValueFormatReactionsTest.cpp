// The value-format panel's reactions, fired as the user would: the value
// layout, the dual value, descriptions and unit orders, precision lists,
// typed precisions, the fake group and the description window.
#include <string>

#include "ValueFormatFixture.h"

namespace {
using valfmt::Probe;
using valfmt::Strings;

class ValueFormatReactions : public valfmt::ValueFormatFixture {
 protected:
  ValueFormatReactions() {
    AddNumericalDisplay("MM1", 1);
    AddNumericalDisplay("INCH1", 2);
    Make(0);
    for (const char* name : {"_comboDescriptionMain", "_comboDescriptionDual", "_pComboDescriptionMainLinear"}) {
      Combo(name)->SetLine("MM1");
      Combo(name)->SetLine("INCH1");
    }
  }
  int Sensitivity(const char* name) const { return Control(name)->GetSensitivity(); }
  // Picks the main description without any reaction, as reading the
  // selection does.
  void ShowMainDescription(int line) { Combo("_comboDescriptionMain")->SetSelect(line, 0); }
};

TEST_F(ValueFormatReactions, TheReferenceRefillsTheOrientationsAndTheOrientationGatesTheAngle) {
  ZYNDlgCombo* reference = Combo("ComboReference");
  for (const char* line : {"Line A", "Line B", "Line C"}) reference->SetLine(line);
  // Starts from mixed so that the enabled state checked below can only come from the user's
  // choice.
  reference->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SelectLine(reference, 2));
  EXPECT_EQ(Lines(Combo("ComboOrientation")), (Strings{"*ZYNDrwDimFrameValueFormat.ComboOrientationLine0",
                                                       "ZYNDrwDimFrameValueFormat.ComboOrientationLine1",
                                                       "ZYNDrwDimFrameValueFormat.ComboOrientationLine2"}));
  EXPECT_EQ(Sensitivity("ComboReference"), ZYNDlgEnable);
  EXPECT_EQ(Sensitivity("SpinnerAngle"), ZYNDlgDisable);
  EXPECT_EQ(Modified(), 1);
  ASSERT_TRUE(sim::dialog::SelectLine(reference, 0));
  EXPECT_EQ(Lines(Combo("ComboOrientation")), (Strings{"*ZYNDrwDimFrameValueFormat.ComboOrientationLine00",
                                                       "ZYNDrwDimFrameValueFormat.ComboOrientationLine01",
                                                       "ZYNDrwDimFrameValueFormat.ComboOrientationLine02"}));
  for (int line : {2, 1}) {
    ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboOrientation"), line));
    const int expected = line == 2 ? ZYNDlgEnable : ZYNDlgDisable;
    EXPECT_EQ(Sensitivity("SpinnerAngle"), expected) << line;
    EXPECT_EQ(Sensitivity("LabelAngle"), expected) << line;
  }
}

// The group follows the check box in both directions. With chamfers, checking it again brings back
// only the label and the combo of the dual value; the description, unit order, precision and
// format controls stay disabled.
TEST_F(ValueFormatReactions, TheDualCheckEnablesItsGroupButLeavesAChamfersFormatsDisabled) {
  const char* group[] = {"LabelDualValue",        "ComboDualValue",      "_pushMoreInfoDual",
                         "_comboDescriptionDual", "_comboDualUnitOrder", "ComboDualValuePrecision",
                         "ComboDualValueFormat"};
  auto* check = Control<ZYNDlgCheckButton>("CheckButtonDualValue");
  ASSERT_TRUE(sim::dialog::Click(check));  // checked
  for (const char* name : group) EXPECT_EQ(Sensitivity(name), ZYNDlgEnable) << name;
  ASSERT_TRUE(sim::dialog::Click(check));  // unchecked
  for (const char* name : group) EXPECT_EQ(Sensitivity(name), ZYNDlgDisable) << name;

  // Every selected dimension a chamfer: only the dual value itself comes back.
  Probe::SetChamfer(*frame, 1);
  // The box was left unchecked by the second click, so this one checks it.
  ASSERT_TRUE(sim::dialog::Click(check));
  EXPECT_EQ(Sensitivity("LabelDualValue"), ZYNDlgEnable);
  EXPECT_EQ(Sensitivity("ComboDualValue"), ZYNDlgEnable);
  for (const char* name : {"_pushMoreInfoDual", "_comboDescriptionDual", "_comboDualUnitOrder",
                           "ComboDualValuePrecision", "ComboDualValueFormat"})
    EXPECT_EQ(Sensitivity(name), ZYNDlgDisable) << name;
}

TEST_F(ValueFormatReactions, ChoosingADescriptionFillsItsUnitOrderByFactorCount) {
  auto& counts = Probe::FactorCounts(*frame);
  counts.Append(3);
  counts.Append(2);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionMain"), 0));
  EXPECT_EQ(Lines(Combo("_comboUnitOrder")),
            (Strings{"ZYNDrwDimFrameValueFormat.ONE_FACTOR", "ZYNDrwDimFrameValueFormat.TWO_FACTORS",
                     "*ZYNDrwDimFrameValueFormat.THREE_FACTORS"}));
  EXPECT_EQ(Combo("_comboUnitOrder")->GetVisibleTextHeight(), 3);
  EXPECT_EQ(Sensitivity("_pushMoreInfoMain"), ZYNDlgEnable);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionDual"), 1));
  EXPECT_EQ(Lines(Combo("_comboDualUnitOrder")),
            (Strings{"ZYNDrwDimFrameValueFormat.ONE_FACTOR", "*ZYNDrwDimFrameValueFormat.TWO_FACTORS"}));

  // A line past the counts keeps the lines; the last one is selected.
  Combo("_comboDescriptionMain")->SetLine("EXTRA");
  // Moves the selection off the last line, so the index 2 found afterwards must have been set by
  // the reaction.
  Combo("_comboUnitOrder")->SetSelect(0);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionMain"), 2));
  EXPECT_EQ(Lines(Combo("_comboUnitOrder")).size(), 3u);
  EXPECT_EQ(Combo("_comboUnitOrder")->GetSelect(), 2);

  // Counts of 0 or above 3 give one or three lines.
  struct Case {
    int count;
    std::size_t lines;
  } cases[] = {{0, 1}, {1, 1}, {5, 3}, {-4, 1}};
  // The number of lines is the count held between 1 and 3: 5 gives three lines, and 0 and -4 give
  // one each.
  for (const Case& c : cases) {
    Probe::LinearFactorCounts(*frame).RemoveAll();
    Probe::LinearFactorCounts(*frame).Append(c.count);
    Combo("_pComboDescriptionMainLinear")->ClearSelect();
    ASSERT_TRUE(sim::dialog::SelectLine(Combo("_pComboDescriptionMainLinear"), 0));
    EXPECT_EQ(Lines(Combo("_pComboDisplayFactorLinear")).size(), c.lines) << c.count;
  }
  EXPECT_EQ(Sensitivity("_pPushMoreInfoLinear"), ZYNDlgEnable);

  // A chamfer selection: choosing a description changes nothing else.
  Probe::SetChamfer(*frame, 1);
  // The printed tree stands for the state of the whole panel, so a change in a control that no
  // line here names would also show.
  const std::string before = sim::dialog::PrintTree(frame);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionDual"), 0));
  Combo("_comboDescriptionDual")->SetSelect(1, 0);  // back as it was
  EXPECT_EQ(sim::dialog::PrintTree(frame), before);
  // A null or foreign sender does nothing.
  Probe::SetChamfer(*frame, 0);
  Probe::SetDescription(*frame, nullptr, nullptr);
  // A label is not one of the description combos. The tree must still equal the print taken before
  // the chamfer case.
  Probe::SetDescription(*frame, Control("LabelValue"), nullptr);
  EXPECT_EQ(sim::dialog::PrintTree(frame), before);
}

// The format line chooses between decimals and fractions, and the description's base unit chooses
// the fractions. INCH1 gives powers of two from 2 to 64, while MM1 or no description gives powers
// of ten. The fraction label is shown only for the fraction format.
TEST_F(ValueFormatReactions, TheFormatChoosesThePrecisionListByBaseUnit) {
  ZYNDlgCombo* format = Combo("ComboValueFormat");
  ZYNDlgCombo* precision = Combo("ComboValuePrecision");
  ZYNDlgLabel* fraction = Probe::FractionMain(*frame);
  struct Case {
    int description;  // line of the main description
    int formatLine;
    Strings lines;
    int fractionVisibility;
  } cases[] = {
      {1, 1, {"*2", "4", "8", "16", "32", "64"}, ZYNDlgShow},
      {0, 1, {"*1", "10", "100", "1000", "10000"}, ZYNDlgShow},
      {-1, 1, {"*1", "10", "100", "1000", "10000"}, ZYNDlgShow},
      {1, 0, {"*1", "0.1", "0.01", "0.001", "0.0001"}, ZYNDlgHide},
  };
  for (const Case& c : cases) {
    if (c.description < 0)
      Combo("_comboDescriptionMain")->ClearSelect();
    else
      ShowMainDescription(c.description);
    // Moves the precision to another line first. The expected lists start at their first line
    // again, so a format chosen by the user does not keep the old position.
    precision->SetSelect(3);
    format->ClearSelect();
    ASSERT_TRUE(sim::dialog::SelectLine(format, c.formatLine));
    EXPECT_EQ(Lines(precision), c.lines) << c.description << " " << c.formatLine;
    EXPECT_EQ(fraction->GetVisibility(), c.fractionVisibility);
  }
  // The dual format fills the dual list only.
  ShowMainDescription(0);
  Combo("_comboDescriptionDual")->SetSelect(1, 0);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboDualValueFormat"), 1));
  EXPECT_EQ(Lines(Combo("ComboDualValuePrecision")), (Strings{"*2", "4", "8", "16", "32", "64"}));
  EXPECT_EQ(Probe::FractionDual(*frame)->GetVisibility(), ZYNDlgShow);
  // The main list still holds the decimals of the last row above, which shows that the dual
  // reaction left it alone.
  EXPECT_EQ(Lines(precision), (Strings{"*1", "0.1", "0.01", "0.001", "0.0001"}));
}

// Unlike choosing a format, choosing a description rebuilds the precision list but keeps the
// selected position. What is kept is the index and not the value, so the meaning of the line can
// change with the unit.
TEST_F(ValueFormatReactions, ARefreshKeepsTheLineAndTheMixedStateWithinTheNewList) {
  auto& counts = Probe::FactorCounts(*frame);
  counts.Append(1);
  counts.Append(1);
  ZYNDlgCombo* precision = Combo("ComboValuePrecision");
  ShowMainDescription(1);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboValueFormat"), 1));
  ASSERT_TRUE(sim::dialog::SelectLine(precision, 2));
  // Choosing another description refreshes the list without a notification.
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionMain"), 1));
  EXPECT_EQ(Lines(precision), (Strings{"2", "4", "*8", "16", "32", "64"}));
  // Line 5 of six fractions, then five lines: the last one.
  ASSERT_TRUE(sim::dialog::SelectLine(precision, 5));
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionMain"), 0));
  EXPECT_EQ(Lines(precision), (Strings{"1", "10", "100", "1000", "*10000"}));

  // A mixed precision has no common value to show. The refresh brings the new lines but selects
  // none and leaves the combo mixed.
  precision->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("_comboDescriptionMain"), 1));
  EXPECT_EQ(Lines(precision), (Strings{"2", "4", "8", "16", "32", "64"}));
  EXPECT_EQ(precision->GetSensitivity(), ZYNDlgMixed);

  // A mixed or disabled main format leaves its list empty; a disabled dual
  // format still gets its list, a mixed one not.
  for (int state : {ZYNDlgMixed, ZYNDlgDisable}) {
    Combo("ComboValueFormat")->SetSensitivity(state);
    // The list is empty here for both states, since the main set is filled only from an enabled
    // format.
    Probe::RefreshFormat(*frame, Combo("ComboValueFormat"));
    EXPECT_TRUE(Lines(precision).empty()) << state;
    EXPECT_EQ(Probe::FractionMain(*frame)->GetVisibility(), ZYNDlgHide);
    Combo("ComboDualValueFormat")->SetSelect(1);
    Combo("ComboDualValueFormat")->SetSensitivity(state);
    Probe::RefreshFormat(*frame, nullptr);  // any other sender is the dual set
    // No dual description is chosen in this test, so the disabled format gives the list of five
    // lines and not the six inch fractions.
    EXPECT_EQ(Lines(Combo("ComboDualValuePrecision")).size(), state == ZYNDlgDisable ? 5u : 0u) << state;
  }
}

TEST_F(ValueFormatReactions, ATypedPrecisionIsMatchedOrAddedOnlyWhenItIsAPositiveNumber) {
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboValueFormat"), 0));
  ZYNDlgCombo* precision = Combo("ComboValuePrecision");
  precision->SetSensitivity(ZYNDlgMixed);
  // The typed value differs from 0.01 by only 1e-10, so the existing line is selected and no near
  // duplicate is added.
  ASSERT_TRUE(sim::dialog::TypeInField(precision, "0.0100000001"));
  EXPECT_EQ(Lines(precision), (Strings{"1", "0.1", "*0.01", "0.001", "0.0001"}));
  EXPECT_EQ(precision->GetSensitivity(), ZYNDlgEnable);
  // No line is close to 0.5, so it is added as the sixth line and selected.
  ASSERT_TRUE(sim::dialog::TypeInField(precision, "0.5"));
  EXPECT_EQ(precision->GetLineCount(), 6);
  EXPECT_EQ(precision->GetLine(precision->GetSelect()), 0.5);
  // Some of these do parse as numbers but are infinite, not a number, zero or negative, and 1e999
  // overflows a double. All of them leave the six lines as they are and clear the selection.
  for (const char* typed : {"abc", "", "inf", "nan", "0", "-2", "1e999"}) {
    ASSERT_TRUE(sim::dialog::TypeInField(precision, typed));
    EXPECT_EQ(precision->GetLineCount(), 6) << typed;
    EXPECT_EQ(precision->GetSelect(), -1) << typed;
  }

  // The linear list holds line indexes: a value between its lines is not
  // added, nothing gets selected.
  ZYNDlgCombo* linear = Combo("_pComboValuePrecisionLinear");
  // 0.001 matches the line at index 3, which is the number this list works with.
  ASSERT_TRUE(sim::dialog::TypeInField(linear, "0.001"));
  EXPECT_EQ(Lines(linear), (Strings{"1", "0.1", "0.01", "*0.001", "0.0001"}));
  for (const char* typed : {"0.5", "2", "-0.1", "x"}) {
    ASSERT_TRUE(sim::dialog::TypeInField(linear, typed));
    EXPECT_EQ(Lines(linear), (Strings{"1", "0.1", "0.01", "0.001", "0.0001"})) << typed;
  }
  // The dual list has no lines yet, so the typed 3 becomes its first line and is selected.
  ASSERT_TRUE(sim::dialog::TypeInField(Combo("ComboDualValuePrecision"), "3"));
  EXPECT_EQ(Lines(Combo("ComboDualValuePrecision")), (Strings{"*3"}));
  EXPECT_EQ(Modified(), 1);
}

TEST_F(ValueFormatReactions, TheDimensionFlagsComeBackFromMixedButStayDisabled) {
  for (const char* name : {"_checkDriving", "_checkTakeBreakIntoAccnt"}) {
    auto* check = Control<ZYNDlgCheckButton>(name);
    check->SetSensitivity(ZYNDlgMixed);
    // The second argument makes the change notify as a user's click would. The reaction lifts only
    // the mixed state, so the disabled check box below changes its state without becoming enabled.
    check->SetState(ZYNDlgCheck, 1);
    EXPECT_EQ(check->GetSensitivity(), ZYNDlgEnable) << name;
    check->SetSensitivity(ZYNDlgDisable);
    check->SetState(ZYNDlgUncheck, 1);
    EXPECT_EQ(check->GetSensitivity(), ZYNDlgDisable) << name;
  }
  EXPECT_EQ(Modified(), 1);
}

// The title check enables the fields of the radio button that is checked at that moment.
// Unchecking it disables the frame alone: the fields inside keep their sensitivity.
TEST_F(ValueFormatReactions, TheFakeGroupFollowsItsCheckAndRadioButtons) {
  auto* check = Control<ZYNDlgCheckButton>("CheckButtonFakeTitle");
  auto* number = Control<ZYNDlgRadioButton>("RadioButtonFakeNum");
  auto* text = Control<ZYNDlgRadioButton>("RadioButtonFakeAlpha");
  // The number is chosen before the title is checked, so that the title's reaction finds it and
  // enables the number fields and not the text ones.
  ASSERT_TRUE(sim::dialog::ClickRadio(number));
  ASSERT_TRUE(sim::dialog::Click(check));  // checked
  EXPECT_EQ(Sensitivity("FrameFake"), ZYNDlgEnable);
  EXPECT_EQ(Sensitivity("EditorFakeNumMain"), ZYNDlgEnable);
  EXPECT_EQ(Sensitivity("EditorFakeNumDual"), ZYNDlgEnable);
  EXPECT_EQ(Sensitivity("EditorFakeAlphaMain"), ZYNDlgDisable);
  EXPECT_EQ(Sensitivity("LabelFakeDual"), ZYNDlgEnable);

  // A user check of one radio button unchecks the other, and both react.
  ASSERT_TRUE(sim::dialog::ClickRadio(text));
  // Both buttons run their reaction on this one click: the one losing its check disables the
  // number fields, and the other enables the text fields.
  EXPECT_EQ(number->GetState(), ZYNDlgUncheck);
  EXPECT_EQ(Sensitivity("EditorFakeNumMain"), ZYNDlgDisable);
  EXPECT_EQ(Sensitivity("EditorFakeNumDual"), ZYNDlgDisable);
  EXPECT_EQ(Sensitivity("EditorFakeAlphaMain"), ZYNDlgEnable);
  EXPECT_EQ(Sensitivity("EditorFakeAlphaDual"), ZYNDlgEnable);

  ASSERT_TRUE(sim::dialog::Click(check));  // unchecked: only the frame goes
  EXPECT_EQ(Sensitivity("FrameFake"), ZYNDlgDisable);
  EXPECT_EQ(Sensitivity("EditorFakeAlphaMain"), ZYNDlgEnable);
}

// Entering a field is enough to mark the panel, even before a character is typed. It also turns a
// mixed field into an enabled one, as the user is about to give a single value.
TEST_F(ValueFormatReactions, EnteringAFakeFieldMarksThePanelModified) {
  auto* text = Control<ZYNDlgEditor>("EditorFakeAlphaDual");
  text->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::FocusIn(text));
  EXPECT_EQ(Modified(), 1);
  EXPECT_EQ(text->GetSensitivity(), ZYNDlgEnable);
  auto* number = Control<ZYNDlgSpinner>("EditorFakeNumMain");
  number->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SpinTo(number, 0.01));
  EXPECT_EQ(number->GetSensitivity(), ZYNDlgEnable);
  // The text editor and the spinner are the two kinds of sender that the fake reaction accepts, so
  // neither may raise an assertion.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The fake reaction checks the kind of its sender before anything else. A label and a null sender
// each raise a pointer assertion, and neither the label nor the modified mark changes.
TEST_F(ValueFormatReactions, AFakeSenderOfAnotherKindIsReportedAndChangesNothing) {
  auto* label = Control("LabelFakeMain");
  label->SetSensitivity(ZYNDlgMixed);
  Probe::EditorFake(*frame, label);
  Probe::EditorFake(*frame, nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(label->GetSensitivity(), ZYNDlgMixed);
  EXPECT_EQ(Modified(), 0);
  // EnableWidget too ignores a null sender, and marks nothing without a
  // notification.
  Probe::EnableWidget(*frame, nullptr, nullptr);
  Probe::EnableWidget(*frame, label, nullptr);
  // The label goes from mixed to enabled although no notification was passed; only the modified
  // mark depends on one.
  EXPECT_EQ(label->GetSensitivity(), ZYNDlgEnable);
  EXPECT_EQ(Modified(), 0);
}

// All three buttons share one window, which must open on the selection of the combo that belongs
// to the button pressed. It also has to remember that combo, because OK writes the choice back to
// it.
TEST_F(ValueFormatReactions, EachMoreInfoButtonOpensTheWindowOnItsDescription) {
  ZYNDrwDescriptionWnd* window = Probe::Window(*frame);
  auto* windowCombo = dynamic_cast<ZYNDlgCombo*>(window->FindChild("_comboDescription"));
  auto* rows = dynamic_cast<ZYNDlgMultiList*>(window->FindChild("_multiParams"));
  struct Case {
    const char* button;
    const char* combo;
  } cases[] = {{"_pushMoreInfoMain", "_comboDescriptionMain"},
               {"_pushMoreInfoDual", "_comboDescriptionDual"},
               {"_pPushMoreInfoLinear", "_pComboDescriptionMainLinear"}};
  for (const Case& c : cases) {
    ZYNDlgCombo* combo = Combo(c.combo);
    // Selected without a notification, so only the button can have carried INCH1 over to the
    // window.
    combo->SetSelect(1, 0);
    ASSERT_TRUE(sim::dialog::Push(Control<ZYNDlgPushButton>(c.button))) << c.button;
    EXPECT_EQ(window->GetVisibility(), ZYNDlgShow);
    EXPECT_EQ(Lines(windowCombo), (Strings{"MM1", "*INCH1"})) << c.button;
    EXPECT_FALSE(desctest::Rows(rows).empty());
    // OK hands the choice back, and the combo's own reaction runs.
    ASSERT_TRUE(sim::dialog::SelectLine(windowCombo, 0));
    Combo(c.combo)->SetSensitivity(ZYNDlgMixed);
    ASSERT_TRUE(sim::dialog::PressOk(window));
    EXPECT_EQ(combo->GetSelect(), 0) << c.button;
    // The combo was made mixed just before OK. Finding it enabled shows that its reaction ran and
    // that the line was not merely set.
    EXPECT_EQ(combo->GetSensitivity(), ZYNDlgEnable) << c.button;
    EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
    // Cancel hands nothing back.
    ASSERT_TRUE(sim::dialog::Push(Control<ZYNDlgPushButton>(c.button)));
    ASSERT_TRUE(sim::dialog::SelectLine(windowCombo, 1));
    ASSERT_TRUE(sim::dialog::PressCancel(window));
    EXPECT_EQ(combo->GetSelect(), 0) << c.button;
  }
  // The window does not mark the panel modified; the description chosen did.
  EXPECT_EQ(Modified(), 1);

  // A button of another name shows the window as it was left.
  auto* other = new ZYNDlgPushButton(frame, "OtherButton", 0);
  Probe::MoreInfo(*frame, other);
  EXPECT_EQ(window->GetVisibility(), ZYNDlgShow);
  // INCH1 is the choice cancelled in the last round. Cancel hides the window without resetting its
  // selection, and this button loads nothing new.
  EXPECT_EQ(Lines(windowCombo), (Strings{"MM1", "*INCH1"}));
  window->SetVisibility(ZYNDlgHide);
  // A combo is not a push button, so it does not open the window, and neither does a null sender.
  // The window is hidden just before so that this can be seen.
  Probe::MoreInfo(*frame, Combo("_comboDescriptionMain"));
  Probe::MoreInfo(*frame, nullptr);
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
  // Every description opened while the window was being filled has to be released again.
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

// The format combo's own lines are replaced by a single selected one that refers to the chamfer,
// and the combo is disabled.
TEST_F(ValueFormatReactions, AChamferComboShowsOnlyThePlaceholder) {
  ZYNDlgCombo* combo = Combo("ComboValueFormat");
  EXPECT_EQ(Probe::DisableForChamfer(*frame, combo), S_OK);
  EXPECT_EQ(Lines(combo), (Strings{"*ZYNDrwDimFrameValueFormat.SeeChamfer"}));
  EXPECT_EQ(combo->GetSensitivity(), ZYNDlgDisable);

  // A null combo is answered with an error and one pointer assertion.
  EXPECT_EQ(Probe::DisableForChamfer(*frame, nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  sim::dialog::DefineResourceText("ZYNDrwDimFrameValueFormat", "SeeChamfer", "");
  ZYNDlgCombo* dual = Combo("ComboDualValueFormat");
  // The placeholder's text is looked up before the combo is touched. When the lookup fails, the
  // dual format keeps its two lines and stays enabled, so a failure does not leave a half-changed
  // combo.
  EXPECT_EQ(Probe::DisableForChamfer(*frame, dual), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(dual->GetLineCount(), 2);
  EXPECT_EQ(dual->GetSensitivity(), ZYNDlgEnable);
  Probe::FillUnitOrder(*frame, nullptr, 2);  // nothing to fill
}
}  // namespace
