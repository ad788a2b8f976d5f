/*
 * Shows property values and their status on dialog controls, and reads values back from combos.
 * The Value functions choose the targets of a control and pass a write to Apply, which decides
 * from the status whether the value is written and whether the control ends enabled, disabled or
 * mixed. They ignore a null control, and the overloads that depend on the MKS style ignore one
 * whose style does not fit the value. SetField also adds a missing value to the combo's lines, and
 * the thickness functions translate between line indexes and millimetres.
 */
#include "ZYNDrwPropertiesControls.h"

#include <cmath>
#include <iterator>
#include <string>

#include "ZYNDibTolerances.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNSysLog.h"

namespace {
// Where a status goes on a control: the defined state around the write, the
// disabled and mixed states, the combo that loses its selection on mixed, and
// the widget that turns mixed before its combo is disabled on a failure.
struct Targets {
  // A null target simply leaves its step out, which is how one Apply serves controls of different
  // kinds.
  ZYNDialog* defined;
  ZYNDialog* restricted;
  ZYNDlgCombo* clearedOnMixed;
  ZYNDialog* mixedOnFailure;
};

void Sensitivity(ZYNDialog* control, int state) {
  if (control) control->SetSensitivity(state);
}

// The appliers compare whole codes: only the three statuses and failures
// change the control.
template <class WriteValue>
void Apply(HRESULT status, const Targets& to, WriteValue&& write) {
  if (status == S_OK) {
    Sensitivity(to.defined, ZYNDlgEnable);
    write();
    Sensitivity(to.defined, ZYNDlgEnable);
  } else if (status == ZYNDrwPropertyReadOnly) {
    // A read-only value is still shown: it is written first and the control disabled last. A mixed
    // status, by contrast, writes nothing.
    Sensitivity(to.defined, ZYNDlgEnable);
    write();
    Sensitivity(to.restricted, ZYNDlgDisable);
  } else if (status == ZYNDrwPropertyDiffer) {
    if (to.clearedOnMixed) to.clearedOnMixed->ClearSelect();
    Sensitivity(to.restricted, ZYNDlgMixed);
  } else if (FAILED(status)) {
    // Set only for the line-type and thickness widgets; elsewhere it is null and a failure just
    // disables the control.
    Sensitivity(to.mixedOnFailure, ZYNDlgMixed);
    Sensitivity(to.restricted, ZYNDlgDisable);
  }
}

Targets Control(ZYNDialog* control) { return {control, control, nullptr, nullptr}; }
Targets Combo(ZYNDlgCombo* combo) { return {combo, combo, combo, nullptr}; }

bool IsMKS(const ZYNDialog* control) { return (control->GetStyle() & ZYNDlgMKSStyle) != 0; }

// The line-type and thickness widgets have the same shape.
template <class Widget>
void SelectWidgetLine(Widget* widget, HRESULT status, unsigned int value) {
  if (!widget) return;
  // The widget is enabled as a whole, but disabling and mixing on a status go to the combo inside
  // it.
  Apply(status, {widget, widget->GetCombo(), nullptr, widget}, [&] { widget->SetSelect(value); });
}

// Thickness in millimetres of the thickness combo's lines, by index.
constexpr double kThicknessMM[] = {0.1, 0.35, 0.7, 1.05, 1.4, 1.75, 2.1};
// Follows the table, so a new thickness needs only a new entry there, in ascending order.
constexpr int kThicknessLines = static_cast<int>(std::size(kThicknessMM));

// SetField uses the combo right after this check, so it relies on ZYNSysLogAbend not coming back.
[[noreturn]] void NullCombo(const char* function) {
  ZYNSysLogAbend((std::string(function) + ": the combo is null").c_str());
}
}  // namespace

void ValueEditor(ZYNDlgEditor* editor, HRESULT status, const ZYNUnicodeString& text, int notify) {
  if (!editor) return;
  Apply(status, Control(editor), [&] { editor->SetText(text, notify); });
}

void ValueMKSEditor(ZYNDlgEditor* editor, HRESULT status, double value, int notify) {
  // An editor without the MKS style is left entirely alone: even a failing status does not disable
  // it.
  if (!editor || !IsMKS(editor)) return;
  Apply(status, Control(editor), [&] { editor->SetValue(value, notify); });
}

void ValueMKSSpinner(ZYNDlgSpinner* spinner, HRESULT status, double value, int notify) {
  if (!spinner || !IsMKS(spinner)) return;
  Apply(status, Control(spinner), [&] { spinner->SetValue(value, notify); });
}

void ValueField(ZYNDlgCombo* combo, HRESULT status, const ZYNUnicodeString& text) {
  if (!combo || IsMKS(combo)) return;
  // Goes through SetField and not SetSelect, so a text missing from the list is added as a line.
  Apply(status, Combo(combo), [&] { SetField(combo, text); });
}

void ValueField(ZYNDlgCombo* combo, HRESULT status, double value) {
  if (!combo || !IsMKS(combo)) return;
  Apply(status, Combo(combo), [&] { SetField(combo, value); });
}

void ValueSelect(ZYNDlgCombo* combo, HRESULT status, const ZYNUnicodeString& text, int notify) {
  if (!combo || IsMKS(combo)) return;
  Apply(status, Combo(combo), [&] { combo->SetSelect(text, notify); });
}

void ValueSelect(ZYNDlgCombo* combo, HRESULT status, int index, int notify) {
  // No style test here: a line index fits text combos and MKS combos alike.
  if (!combo) return;
  Apply(status, Combo(combo), [&] { combo->SetSelect(index, notify); });
}

void ValueSelect(ZYNDlgCombo* combo, HRESULT status, double value, int notify) {
  if (!combo || !IsMKS(combo)) return;
  Apply(status, Combo(combo), [&] { combo->SetSelect(value, notify); });
}

void ValueSelectColor(ZYNComboColor* combo, HRESULT status, unsigned int red, unsigned int green, unsigned int blue,
                      unsigned int) {
  if (!combo) return;
  Apply(status, {combo, combo->GetCombo(), nullptr, nullptr}, [&] { combo->SetSelectedColor(red, green, blue); });
}

void ValueSelectDashed(ZYNComboDashed* combo, HRESULT status, unsigned int value) {
  SelectWidgetLine(combo, status, value);
}

void ValueSelectWeight(ZYNComboWeight* combo, HRESULT status, unsigned int value) {
  SelectWidgetLine(combo, status, value);
}

void ValueState(ZYNDlgCheckButton* button, HRESULT status, unsigned char on, int notify) {
  // Only exactly 1 checks the button; 2, for instance, unchecks it.
  ValueState(button, status, on == 1 ? ZYNDlgCheck : ZYNDlgUncheck, notify);
}

void ValueState(ZYNDlgCheckButton* button, HRESULT status, unsigned long state, int notify) {
  if (!button) return;
  Apply(status, Control(button), [&] { button->SetState(state, notify); });
}

double GetComboField(ZYNDlgCombo* combo) {
  if (!combo) return 0.0;
  int index = combo->GetSelect();
  // With no line selected (-1) the value is the one in the field. The 0.0 for a null combo cannot
  // be told from a real zero.
  return index == -1 ? combo->GetField() : combo->GetLine(index);
}

void GetComboField(ZYNDlgCombo* combo, ZYNUnicodeString& text) {
  text = ZYNUnicodeString();
  if (!combo) return;
  int index = combo->GetSelect();
  if (index == -1)
    combo->GetField(text);
  else
    combo->GetLine(index, text);
}

// Returns 0 when an existing line was selected and 1 when a line was added.
int SetField(ZYNDlgCombo* combo, double value) {
  if (!combo) NullCombo("SetField");
  int count = combo->GetLineCount();
  if (count >= 1) {
    // A line closer than the length tolerance already holds the value.
    const double tolerance = ZYNDibTolerances().GetTolerance(DibLengthTolerance);
    for (int i = 0; i < count; ++i) {
      if (std::fabs(value - combo->GetLine(i)) < tolerance) {
        combo->SetSelect(i, 0);
        return 0;
      }
    }
  }
  // Expects the lines in ascending order and keeps them so: with 1, 2, 5 and the value 3, position
  // becomes 2, the index of the 5. It stays -1 when no line is greater or the list is empty.
  int position = -1;
  for (int i = 0; i < count && position == -1; ++i)
    if (combo->GetLine(i) > value) position = i;
  combo->SetLine(value, position, ZYNDlgInsertLine);
  // Selects by value, since position may be -1 and then names no line.
  combo->SetSelect(value, 0);
  return 1;
}

int SetField(ZYNDlgCombo* combo, ZYNUnicodeString text) {
  if (!combo) NullCombo("SetField");
  // A null text changes nothing, not even the current selection.
  if (text.IsNull()) return 0;
  int count = combo->GetLineCount();
  int position = -1;
  for (int i = 0; i < count; ++i) {
    ZYNUnicodeString line;
    combo->GetLine(i, line);
    if (text.Compare(line) == 2) {
      combo->SetSelect(i, 0);
      return 0;
    }
    // The first greater line is remembered while the search for an equal one goes on, so one pass
    // serves both.
    if (position == -1 && text < line) position = i;
  }
  combo->SetLine(text, position, ZYNDlgInsertLine);
  combo->SetSelect(text, 0);
  return 1;
}

double GetThicknessMM(ZYNComboWeight* combo) {
  if (!combo) return 0.0;
  int index = combo->GetSelect();
  // No selection (-1) and an index past the table both fall back to the first entry, 0.1 mm; index
  // 3 gives 1.05.
  return kThicknessMM[index >= 1 && index < kThicknessLines ? index : 0];
}

// The published argument is a whole number of millimetres: the fractional
// thresholds between lines 0 and 3 and between 3 and 6 cannot be met.
void SetThicknessMM(ZYNComboWeight* combo, const int& thickness) {
  if (!combo) return;
  const double mm = thickness;
  int index = kThicknessLines - 1;
  for (int i = 0; i < kThicknessLines - 1; ++i) {
    if (mm <= kThicknessMM[i]) {
      index = i;
      break;
    }
  }
  combo->SetSelect(static_cast<unsigned int>(index));
}
