// The headless dialog controls: state kept, callbacks called synchronously,
// "the user" through sim::dialog; and the model tolerances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDialogControls.h"
#include "SimObject.h"
#include "SimReset.h"
#include "SimTolerances.h"
#include "ZYNComboColor.h"
#include "ZYNComboDashed.h"
#include "ZYNComboWeight.h"
#include "ZYNDibTolerances.h"

namespace {

// Checks what the headless controls keep and when they notify, mostly through a panel shared by
// the controls of one test. Listen counts the notifications reaching that panel, and Lines reads a
// combo's content in one go for comparison. Setters are called directly, and the user's actions go
// through sim::dialog, so both paths can be held against the same counters. The tolerance test at
// the end needs no panel, but changes shared state and has to reset it.
class DialogControls : public ::testing::Test {
 protected:
  // Counts the notifications of a class that reach the panel from a sender.
  int& Listen(ZYNCommand* sender, const char* notificationClass) {
    // The returned reference points at a heap int, so it survives later calls that make the vector
    // grow.
    counts.push_back(std::make_unique<int>(0));
    int* count = counts.back().get();
    panel->AddAnalyseNotificationCB(sender, notificationClass,
                                    [count](ZYNCommand*, ZYNNotification*, void*) { ++*count; });
    return *count;
  }
  static std::vector<std::string> Lines(const ZYNDlgCombo* combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      ZYNUnicodeString line;
      combo->GetLine(i, line);
      out.push_back(line.ToUTF8());
    }
    return out;
  }
  // Declared before the panel and so destroyed after it: a callback that ran while the panel is
  // being released would still find its counter.
  std::vector<std::unique_ptr<int>> counts;
  sim::Ref<ZYNDlgDialog> panel = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Panel"));
};

TEST_F(DialogControls, NeverSetControlsAreSensitiveVisibleAndEmpty) {
  // The order matters: the casts below rely on the combo being at 2, the check button at 3 and the
  // weight widget at 5.
  std::vector<ZYNDialog*> controls = {new ZYNDlgEditor(panel.get(), "E"),    new ZYNDlgSpinner(panel.get(), "S"),
                                      new ZYNDlgCombo(panel.get(), "C"),     new ZYNDlgCheckButton(panel.get(), "B"),
                                      new ZYNComboColor(panel.get(), "Col"), new ZYNComboWeight(panel.get(), "W")};
  for (ZYNDialog* c : controls) {
    EXPECT_EQ(c->GetSensitivity(), ZYNDlgEnable) << c->GetName();
    EXPECT_EQ(c->GetVisibility(), ZYNDlgShow) << c->GetName();
  }
  EXPECT_EQ(static_cast<ZYNDlgCombo*>(controls[2])->GetSelect(), -1);
  EXPECT_EQ(static_cast<ZYNDlgCheckButton*>(controls[3])->GetState(), ZYNDlgUncheck);
  EXPECT_EQ(static_cast<ZYNComboWeight*>(controls[5])->GetCombo()->GetLineCount(), ZYNComboWeight::ThicknessCount);
  // The widget's inner combo can be found from the panel under the widget's name followed by
  // "_Combo".
  EXPECT_EQ(panel->FindChild("W_Combo"), static_cast<ZYNComboWeight*>(controls[5])->GetCombo());
}

TEST_F(DialogControls, SettersNotifyOnlyWithTheFlagAndTheUserAlways) {
  auto* editor = new ZYNDlgEditor(panel.get(), "E", ZYNDlgMKSStyle);
  auto* spinner = new ZYNDlgSpinner(panel.get(), "S");
  auto* combo = new ZYNDlgCombo(panel.get(), "C");
  auto* button = new ZYNDlgCheckButton(panel.get(), "B");
  int& edits = Listen(editor, "ZYNEditModifyNotification");
  int& spins = Listen(spinner, "ZYNSpinnerModifyNotification");
  int& selects = Listen(combo, "ZYNComboSelectNotification");
  int& typed = Listen(combo, "ZYNComboModifyNotification");
  int& clicks = Listen(button, "ZYNCheckButtonModifyNotification");
  combo->SetLine(ZYNUnicodeString("A"));
  combo->SetLine(ZYNUnicodeString("B"));

  // First round without the notify flag: the values change, but no counter may move. Counters only
  // go up, so a sum of 0 proves each one is 0.
  editor->SetValue(2.5);
  spinner->SetValue(1.0);
  combo->SetSelect(1);
  button->SetState(ZYNDlgCheck);
  EXPECT_EQ(edits + spins + selects + typed + clicks, 0);

  // The same setters with the flag set, and with values that differ from the first round, so that
  // each call is a real change.
  editor->SetValue(3.5, 1);
  spinner->SetValue(2.0, 1);
  combo->SetSelect(0, 1);
  button->SetState(ZYNDlgUncheck, 1);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(clicks, 1);

  // The user's calls take no flag and notify each time, raising each counter by one from where the
  // setters left it.
  sim::dialog::TypeText(editor, "4.75");
  EXPECT_EQ(editor->GetValue(), 4.75);
  sim::dialog::SpinTo(spinner, 3.0);
  sim::dialog::SelectLine(combo, 1);
  sim::dialog::TypeInField(combo, "typed");
  // A click flips the state. The button was unchecked just above, so it ends checked.
  sim::dialog::Click(button);
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(spins, 2);
  EXPECT_EQ(selects, 2);
  // Picking a line and typing in the field are told apart: the pick raised only selects, the
  // typing only typed.
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->GetState(), ZYNDlgCheck);
  // The typed text replaces the selection: no line is selected any more, and the field holds what
  // was typed.
  EXPECT_EQ(combo->GetSelect(), -1);
  ZYNUnicodeString field;
  combo->GetField(field);
  EXPECT_EQ(field.ToUTF8(), "typed");
}

TEST_F(DialogControls, ComboLinesInsertReplaceAndKeepTheSelectedLine) {
  auto* combo = new ZYNDlgCombo(panel.get(), "C");
  for (const char* l : {"A", "C"}) combo->SetLine(ZYNUnicodeString(l));
  combo->SetSelect(ZYNUnicodeString("C"));
  EXPECT_EQ(combo->GetSelect(), 1);
  // Inserting at 1 turns {A, C} into {A, B, C}, so the selected C moves from 1 to 2. The next
  // call, with -1, appends Z behind it and leaves the selection alone.
  combo->SetLine(ZYNUnicodeString("B"), 1, ZYNDlgInsertLine);
  combo->SetLine(ZYNUnicodeString("Z"), -1, ZYNDlgInsertLine);
  EXPECT_EQ(Lines(combo), (std::vector<std::string>{"A", "B", "C", "Z"}));
  EXPECT_EQ(combo->GetSelect(), 2) << "the selected line moved with the insertion";
  combo->SetLine(ZYNUnicodeString("c"), 2);
  EXPECT_EQ(Lines(combo), (std::vector<std::string>{"A", "B", "c", "Z"}));
  ZYNUnicodeString field;
  combo->GetField(field);
  EXPECT_EQ(field.ToUTF8(), "c");
  // Selecting something absent changes nothing; clearing empties the field.
  combo->SetSelect(ZYNUnicodeString("none"));
  // Valid lines are 0 to 3, so 9 is ignored and the selection stays at 2.
  combo->SetSelect(9);
  EXPECT_EQ(combo->GetSelect(), 2);
  combo->ClearSelect();
  combo->GetField(field);
  EXPECT_EQ(combo->GetSelect(), -1);
  EXPECT_TRUE(field.IsNull());
}

TEST_F(DialogControls, NumberCombosSelectByValue) {
  auto* combo = new ZYNDlgCombo(panel.get(), "N", ZYNDlgMKSStyle);
  for (double v : {1.0, 2.5}) combo->SetLine(v);
  combo->SetSelect(2.5);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(combo->GetField(), 2.5);
  EXPECT_EQ(combo->GetLine(0), 1.0);
  // A line that does not exist reads as 0.0, so the value alone cannot tell a caller whether the
  // line is there.
  EXPECT_EQ(combo->GetLine(7), 0.0);
}

TEST_F(DialogControls, WidgetsPassTheirStatesToTheirCombo) {
  auto* color = new ZYNComboColor(panel.get(), "Color");
  // States set on the widget are handed down to its combo, but not back up: changing the combo
  // afterwards leaves the widget disabled.
  color->SetSensitivity(ZYNDlgDisable);
  color->SetVisibility(ZYNDlgHide);
  EXPECT_EQ(color->GetCombo()->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(color->GetCombo()->GetVisibility(), ZYNDlgHide);
  // The combo may then differ from its widget.
  color->GetCombo()->SetSensitivity(ZYNDlgMixed);
  EXPECT_EQ(color->GetSensitivity(), ZYNDlgDisable);

  // The starting count is taken from the combo, so the test does not depend on how many colours it
  // is filled with.
  int lines = color->GetCombo()->GetLineCount();
  color->SetSelectedColor(12, 34, 56);
  EXPECT_EQ(color->GetCombo()->GetLineCount(), lines + 1);
  // Red already has a line, and the earlier colour got one at its first selection, so neither call
  // adds another.
  color->SetSelectedColor(255, 0, 0);
  color->SetSelectedColor(12, 34, 56);
  EXPECT_EQ(color->GetCombo()->GetLineCount(), lines + 1);
  unsigned r = 0, g = 0, b = 0;
  EXPECT_EQ(color->GetSelectedColor(r, g, b), 1);
  // Packs the three channels into one number, 123456, for a single comparison.
  EXPECT_EQ(r * 10000 + g * 100 + b, 12u * 10000 + 34u * 100 + 56u);

  auto* dashed = new ZYNComboDashed(panel.get(), "Dashed");
  dashed->SetSelect(3);
  // The count is one past the last valid index, so the call is refused and 3 stays selected.
  dashed->SetSelect(ZYNComboDashed::LineTypeCount);
  EXPECT_EQ(dashed->GetSelect(), 3);
}

TEST(ModelTolerances, LengthToleranceAndItsOverride) {
  ZYNDibTolerances tolerances;
  EXPECT_EQ(tolerances.GetTolerance(DibLengthTolerance), 0.001);
  // An unknown kind of tolerance gives 0, not the length default.
  EXPECT_EQ(tolerances.GetTolerance(99), 0.0);
  // The override names no model, yet the tolerances made for a model below read it too.
  sim::drafting::SetTolerance(DibLengthTolerance, 0.25);
  sim::Ref<sim::Object> model = sim::Object::Make("Model");
  EXPECT_EQ(ZYNDibTolerances(model.get()).GetTolerance(DibLengthTolerance), 0.25);
  // Drops the override, which would otherwise stay in force beyond this check.
  sim::Reset();
  EXPECT_EQ(tolerances.GetTolerance(DibLengthTolerance), 0.001);
}

}  // namespace
