// The value-format panel's reactions to the user's edits.
#include <cmath>

#include "ZYNDibTolerances.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDescriptionWnd.h"
#include "ZYNDrwDimFrameValueFormat.h"
#include "ZYNDrwPropertiesControls.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNQrlAssertion.h"

namespace {
// Compared with the base unit found from a description's label, to choose between the inch
// denominators and the powers of ten in the precision list.
constexpr int kInch = 1;

void SetState(ZYNDialog* control, int state) {
  if (control) control->SetSensitivity(state);
}
// A null control is at no state, so a negated test is true for it. Callers that go on to use the
// pointer test it separately.
bool IsAt(const ZYNDialog* control, int state) { return control && control->GetSensitivity() == state; }
// Null gives false, the same answer as a checked button, which is why the reactions return on a
// null button before they ask.
bool IsUnchecked(const ZYNDlgCheckButton* button) { return button && button->GetState() == ZYNDlgUncheck; }
bool IsUnchecked(const ZYNDlgRadioButton* button) { return button && button->GetState() == ZYNDlgUncheck; }

// With no line selected the text stays empty, so the combo is not asked for a negative line.
ZYNUnicodeString SelectedText(const ZYNDlgCombo* combo) {
  ZYNUnicodeString text;
  if (combo && combo->GetSelect() >= 0) combo->GetLine(combo->GetSelect(), text);
  return text;
}

// The combo is not tested here. ComboValueFormat_GetComboSelectNotification, which calls this,
// returns on a null precision combo first.
void AppendLines(ZYNDlgCombo* combo, std::initializer_list<double> values) {
  for (double value : values) combo->SetLine(value, -1, ZYNDlgInsertLine);
}
}  // namespace

// The modify and select reactions share this convention: a notification means the user acted, so
// the panel becomes modified, while a null one means the panel's own code is bringing controls
// into line and _modified must not change. Enabling the sender also takes it out of the mixed
// state.
void ZYNDrwDimFrameValueFormat::EnableWidget(ZYNCommand* sender, ZYNNotification* notification, void*) {
  if (notification) _modified = 1;
  if (auto* control = dynamic_cast<ZYNDialog*>(sender)) control->SetSensitivity(ZYNDlgEnable);
}

void ZYNDrwDimFrameValueFormat::CheckDriving_GetChkBModifyNotification(ZYNCommand*, ZYNNotification* notification,
                                                                       void*) {
  if (notification) _modified = 1;
  // This turns a mixed box into an enabled one. A disabled box is left alone, so the reaction
  // cannot open a control that was locked.
  if (_checkDriving && !IsAt(_checkDriving, ZYNDlgDisable)) _checkDriving->SetSensitivity(ZYNDlgEnable);
}

void ZYNDrwDimFrameValueFormat::CheckTakeBreakIntoAccnt_GetChkBModifyNotification(ZYNCommand*,
                                                                                  ZYNNotification* notification,
                                                                                  void*) {
  if (notification) _modified = 1;
  if (_checkTakeBreakIntoAccnt && !IsAt(_checkTakeBreakIntoAccnt, ZYNDlgDisable))
    _checkTakeBreakIntoAccnt->SetSensitivity(ZYNDlgEnable);
}

void ZYNDrwDimFrameValueFormat::ComboReference_GetComboSelectNotification(ZYNCommand*, ZYNNotification* notification,
                                                                          void*) {
  if (notification) {
    _modified = 1;
    SetState(_comboReference, ZYNDlgEnable);
    SetState(_comboOrientation, ZYNDlgEnable);
    SetState(_spinnerAngle, ZYNDlgDisable);
  }
  if (!_comboReference || !_comboOrientation) return;
  _comboOrientation->ClearLine();
  static constexpr const char* kPlainLines[] = {"ComboOrientationLine0", "ComboOrientationLine1",
                                                "ComboOrientationLine2"};
  static constexpr const char* kOtherLines[] = {"ComboOrientationLine00", "ComboOrientationLine01",
                                                "ComboOrientationLine02"};
  // The plain lines serve a combo that offers a single reference, or one whose third line, index
  // 2, is selected. Other selections in a longer list get the other set.
  const bool plain = _comboReference->GetLineCount() == 1 || _comboReference->GetSelect() == 2;
  for (const char* key : plain ? kPlainLines : kOtherLines)
    _comboOrientation->SetLine(GetResourceValueFromKey(key), -1, ZYNDlgInsertLine);
  _comboOrientation->SetSelect(0, 0);
}

void ZYNDrwDimFrameValueFormat::ComboOrientation_GetComboSelectNotification(ZYNCommand*, ZYNNotification* notification,
                                                                            void*) {
  if (notification) {
    _modified = 1;
    SetState(_comboOrientation, ZYNDlgEnable);
  }
  if (!_comboOrientation) return;
  // Index 2 is the last line in both sets that the reference reaction loads, so the same test
  // holds whichever set is shown. No selection closes the angle controls too.
  const int state = _comboOrientation->GetSelect() == 2 ? ZYNDlgEnable : ZYNDlgDisable;
  SetState(_labelAngle, state);
  SetState(_spinnerAngle, state);
}

void ZYNDrwDimFrameValueFormat::CheckButtonDualValue_GetChkBModifyNotification(ZYNCommand*,
                                                                               ZYNNotification* notification, void*) {
  if (notification) {
    _modified = 1;
    SetState(_checkButtonDualValue, ZYNDlgEnable);
  }
  if (!_checkButtonDualValue) return;
  // Opening is selective but closing is not: a chamfer dimension gets just the label and the dual
  // value combo opened, while the unchecked branch disables all seven controls for any dimension.
  if (!IsUnchecked(_checkButtonDualValue)) {
    SetState(_labelDualValue, ZYNDlgEnable);
    SetState(_comboDualValue, ZYNDlgEnable);
    // A chamfer dimension's dual format combos hold only the placeholder
    // line: they stay as they are, or applying would write it.
    if (_chamferDim == 0) {
      SetState(_pushMoreInfoDual, ZYNDlgEnable);
      SetState(_comboDualUnitOrder, ZYNDlgEnable);
      SetState(_comboDescriptionDual, ZYNDlgEnable);
      SetState(_comboDualValuePrecision, ZYNDlgEnable);
      SetState(_comboDualValueFormat, ZYNDlgEnable);
    }
  } else {
    for (ZYNDialog* control :
         {static_cast<ZYNDialog*>(_labelDualValue), static_cast<ZYNDialog*>(_comboDualValue),
          static_cast<ZYNDialog*>(_pushMoreInfoDual), static_cast<ZYNDialog*>(_comboDescriptionDual),
          static_cast<ZYNDialog*>(_comboDualUnitOrder), static_cast<ZYNDialog*>(_comboDualValuePrecision),
          static_cast<ZYNDialog*>(_comboDualValueFormat)})
      SetState(control, ZYNDlgDisable);
  }
}

// Runs as a chain. The sender's name picks a set of controls, the factor count of the selected
// description refills the unit order, the last unit order line is selected, and the format
// reaction runs because the precision lines depend on the description's base unit.
void ZYNDrwDimFrameValueFormat::SetDescription(ZYNCommand* sender, ZYNNotification* notification, void*) {
  if (!sender) return;
  if (notification) _modified = 1;
  auto* dialog = dynamic_cast<ZYNDialog*>(sender);
  // A chamfer dimension stops here, so the placeholder line that DisableFormatComboForChamferDim
  // puts in a combo is not overwritten. By then a user's action has already marked the panel
  // modified.
  if (_chamferDim != 0 || !dialog) return;

  ZYNDlgCombo* description = nullptr;
  ZYNDlgPushButton* button = nullptr;
  ZYNDlgCombo* unitOrder = nullptr;
  const ZYNRawCollint* factorCounts = nullptr;
  ZYNDlgCombo* format = nullptr;
  const ZYNString& name = dialog->GetName();
  if (name == "_comboDescriptionMain") {
    description = _comboDescriptionMain;
    button = _pushMoreInfoMain;
    unitOrder = _comboUnitOrder;
    factorCounts = &_descriptionFactorCounts;
    format = _comboValueFormat;
  } else if (name == "_comboDescriptionDual") {
    description = _comboDescriptionDual;
    button = _pushMoreInfoDual;
    unitOrder = _comboDualUnitOrder;
    factorCounts = &_descriptionFactorCounts;
    format = _comboDualValueFormat;
  } else if (name == "_pComboDescriptionMainLinear") {
    // The linear set has its own factor counts and no format combo. format stays null, so the
    // format reaction is skipped at the end.
    description = _pComboDescriptionMainLinear;
    button = _pPushMoreInfoLinear;
    unitOrder = _pComboDisplayFactorLinear;
    factorCounts = &_linearFactorCounts;
  } else {
    // Leaving on any other name guarantees that factorCounts is not null below, since the three
    // named branches all set it.
    return;
  }
  SetState(description, ZYNDlgEnable);
  SetState(button, ZYNDlgEnable);
  if (!description || !unitOrder) return;
  const int i = description->GetSelect() + 1;
  if (i >= 1 && i <= factorCounts->Size()) FillUnitOrder(unitOrder, (*factorCounts)[i]);
  // Its own select reaction runs.
  unitOrder->SetSelect(unitOrder->GetLineCount() - 1, 1);
  if (format) ComboValueFormat_GetComboSelectNotification(format, nullptr, nullptr);
}

// The lines build up: a count of 1 gives one line, 2 gives two, and 3 or more gives three. The
// last line therefore stands for the most factors offered, which is what SetDescription selects. A
// count of 0 still leaves one line, so the combo does not end up empty.
void ZYNDrwDimFrameValueFormat::FillUnitOrder(ZYNDlgCombo* combo, int factors) {
  if (!combo) return;
  combo->ClearLine();
  combo->SetLine(GetResourceValueFromKey("ONE_FACTOR"), -1, ZYNDlgInsertLine);
  if (factors >= 2) combo->SetLine(GetResourceValueFromKey("TWO_FACTORS"), -1, ZYNDlgInsertLine);
  if (factors >= 3) combo->SetLine(GetResourceValueFromKey("THREE_FACTORS"), -1, ZYNDlgInsertLine);
  combo->SetVisibleTextHeight(combo->GetLineCount());
}

// The precision lines follow from the selected format and, for fractions, from the base unit of
// the description, so this runs on a format choice and again after a description change. A null
// format or precision combo ends it before any line is cleared.
void ZYNDrwDimFrameValueFormat::ComboValueFormat_GetComboSelectNotification(ZYNCommand* sender,
                                                                            ZYNNotification* notification, void*) {
  if (notification) {
    _modified = 1;
    if (auto* control = dynamic_cast<ZYNDialog*>(sender)) control->SetSensitivity(ZYNDlgEnable);
  }
  auto* combo = dynamic_cast<ZYNDlgCombo*>(sender);
  const bool main = combo && combo->GetName() == "ComboValueFormat";
  ZYNDlgCombo* description = main ? _comboDescriptionMain : _comboDescriptionDual;
  ZYNDlgCombo* format = main ? _comboValueFormat : _comboDualValueFormat;
  ZYNDlgCombo* precision = main ? _comboValuePrecision : _comboDualValuePrecision;
  ZYNDlgLabel* fraction = main ? _labelDualValueFracMain : _labelDualValueFracDual;
  if (!format || !precision) return;

  const int baseUnit = ZYNDrwPropertiesServices::GetBaseUnitFromLabel(SelectedText(description));
  const int target = notification ? 0 : precision->GetSelect();
  precision->ClearLine();
  if (fraction) fraction->SetVisibility(ZYNDlgHide);
  // A mixed format leaves the precision list empty, and so does a disabled main format. A disabled
  // dual format goes on and still gets its lines.
  if (!IsAt(format, ZYNDlgEnable) && (main || !IsAt(format, ZYNDlgDisable))) return;

  const bool mixed = IsAt(precision, ZYNDlgMixed);
  if (format->GetSelect() == 0) {
    AppendLines(precision, {1, 0.1, 0.01, 0.001, 0.0001});
  } else {
    if (baseUnit == kInch)
      AppendLines(precision, {2, 4, 8, 16, 32, 64});
    else
      AppendLines(precision, {1, 10, 100, 1000, 10000});
    if (fraction) fraction->SetVisibility(ZYNDlgShow);
  }
  if (mixed && !notification) {
    precision->SetSensitivity(ZYNDlgMixed);
    return;
  }
  // A line remembered from a longer list (six inch fractions, then five
  // lines) becomes the last line.
  precision->SetSelect(target < precision->GetLineCount() ? target : precision->GetLineCount() - 1, 0);
}

// The combo is enabled before its text is examined, so input that is then rejected still ends a
// mixed state. lineIndexed marks a combo whose result is kept as a line index and must therefore
// match one of the lines.
void ZYNDrwDimFrameValueFormat::NormalisePrecision(ZYNDlgCombo* combo, bool lineIndexed) {
  if (!combo) return;
  combo->SetSensitivity(ZYNDlgEnable);
  ZYNUnicodeString typed;
  combo->GetField(typed);
  double value = 0.0;
  // Only a positive number is a precision; anything else leaves the lines
  // and the selection as they are.
  if (!typed.ConvertToNum(&value) || !std::isfinite(value) || value <= 0.0) return;
  if (lineIndexed) {
    // The typed value has been through text, so it is compared within the length tolerance and not
    // for exact equality. The loop ends at the first line that matches.
    const double tolerance = ZYNDibTolerances().GetTolerance(DibLengthTolerance);
    bool offered = false;
    for (int i = 0; i < combo->GetLineCount() && !offered; ++i)
      offered = std::fabs(value - combo->GetLine(i)) < tolerance;
    // A value between the lines would be stored as a line index it is not.
    if (!offered) return;
  }
  SetField(combo, value);
}

void ZYNDrwDimFrameValueFormat::ComboValuePrecision_GetComboSelectNotification(ZYNCommand*,
                                                                               ZYNNotification* notification, void*) {
  if (notification) _modified = 1;
  // With false, any positive finite number is accepted, so a typed 0.05 is taken even when no line
  // offers it.
  NormalisePrecision(_comboValuePrecision, false);
}

void ZYNDrwDimFrameValueFormat::ComboDualValuePrecision_GetComboSelectNotification(ZYNCommand*,
                                                                                   ZYNNotification* notification,
                                                                                   void*) {
  if (notification) _modified = 1;
  NormalisePrecision(_comboDualValuePrecision, false);
}

void ZYNDrwDimFrameValueFormat::ComboValuePrecisionLinear_GetComboSelectNotification(ZYNCommand*,
                                                                                     ZYNNotification* notification,
                                                                                     void*) {
  if (notification) _modified = 1;
  // With true, the linear precision accepts only values that its lines offer, unlike the main and
  // dual ones.
  NormalisePrecision(_pComboValuePrecisionLinear, true);
}

// Opening the window is not itself an edit, so _modified is left alone here.
void ZYNDrwDimFrameValueFormat::MoreInfo(ZYNCommand* sender, ZYNNotification*, void*) {
  auto* button = dynamic_cast<ZYNDlgPushButton*>(sender);
  if (!button || !_descriptionWnd) return;
  const ZYNString& name = button->GetName();
  ZYNDlgCombo* combo = nullptr;
  if (name == "_pushMoreInfoMain")
    combo = _comboDescriptionMain;
  else if (name == "_pushMoreInfoDual")
    combo = _comboDescriptionDual;
  else if (name == "_pPushMoreInfoLinear")
    combo = _pComboDescriptionMainLinear;
  // The window receives the combo along with its selected text, and this comes before it is shown
  // so that it opens on the current description.
  if (combo) _descriptionWnd->Initialize("NUMERICAL_DISPLAY", SelectedText(combo), combo);
  _descriptionWnd->SetVisibility(ZYNDlgShow);
}

// Leaves the combo disabled with the chamfer text as its one selected line. Both tests come before
// the combo is touched, so an error return leaves it as it was. The dual value and description
// reactions check _chamferDim so that they do not reopen or refill such a combo.
HRESULT ZYNDrwDimFrameValueFormat::DisableFormatComboForChamferDim(ZYNDlgCombo* combo) {
  const ZYNUnicodeString text = GetResourceValueFromKey("SeeChamfer");
  if (text.IsNull()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!combo) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  combo->SetSensitivity(ZYNDlgDisable);
  combo->ClearLine();
  combo->SetLine(text, -1, ZYNDlgInsertLine);
  combo->SetSelect(text, 0);
  return S_OK;
}

void ZYNDrwDimFrameValueFormat::CheckButtonFakeTitle_GetChkBModifyNotification(ZYNCommand*,
                                                                               ZYNNotification* notification, void*) {
  if (notification) {
    _modified = 1;
    SetState(_checkButtonFakeTitle, ZYNDlgEnable);
  }
  if (!_checkButtonFakeTitle) return;
  // Unchecking closes the frame and nothing else. The controls inside keep their own states and
  // contents until the branch below sets the states anew.
  if (IsUnchecked(_checkButtonFakeTitle)) {
    SetState(_frameFake, ZYNDlgDisable);
    return;
  }
  // All nine controls are opened first, and the radio reactions then close the editors of the
  // unchecked kind. In the reverse order this loop would open them again. With the number button
  // checked and the text button unchecked, the two text editors end up disabled.
  for (ZYNDialog* control : {static_cast<ZYNDialog*>(_frameFake), static_cast<ZYNDialog*>(_radioButtonFakeNum),
                             static_cast<ZYNDialog*>(_radioButtonFakeAlpha), static_cast<ZYNDialog*>(_labelFakeMain),
                             static_cast<ZYNDialog*>(_editorFakeNumMain), static_cast<ZYNDialog*>(_editorFakeAlphaMain),
                             static_cast<ZYNDialog*>(_labelFakeDual), static_cast<ZYNDialog*>(_editorFakeNumDual),
                             static_cast<ZYNDialog*>(_editorFakeAlphaDual)})
    SetState(control, ZYNDlgEnable);
  // Null notifications keep these two calls from marking the panel modified when only a refresh
  // was asked for.
  RadioButtonFakeNum_GetRadBModifyNotification(nullptr, nullptr, nullptr);
  RadioButtonFakeAlpha_GetRadBModifyNotification(nullptr, nullptr, nullptr);
}

void ZYNDrwDimFrameValueFormat::RadioButtonFakeNum_GetRadBModifyNotification(ZYNCommand*, ZYNNotification* notification,
                                                                             void*) {
  if (notification) _modified = 1;
  if (!_radioButtonFakeNum) return;
  // Each radio reaction sets only its own pair of editors, so both have to run when the choice
  // moves from one kind to the other.
  const int state = IsUnchecked(_radioButtonFakeNum) ? ZYNDlgDisable : ZYNDlgEnable;
  SetState(_editorFakeNumMain, state);
  SetState(_editorFakeNumDual, state);
}

void ZYNDrwDimFrameValueFormat::RadioButtonFakeAlpha_GetRadBModifyNotification(ZYNCommand*,
                                                                               ZYNNotification* notification, void*) {
  if (notification) _modified = 1;
  if (!_radioButtonFakeAlpha) return;
  if (IsUnchecked(_radioButtonFakeAlpha)) {
    SetState(_editorFakeAlphaMain, ZYNDlgDisable);
    SetState(_editorFakeAlphaDual, ZYNDlgDisable);
  } else if (_checkButtonFakeTitle && _checkButtonFakeTitle->GetState() == ZYNDlgCheck) {
    // This also needs the title check box to be checked, so a call that finds the text button
    // checked cannot open the text editors of a group whose title is unchecked.
    SetState(_editorFakeAlphaMain, ZYNDlgEnable);
    SetState(_editorFakeAlphaDual, ZYNDlgEnable);
  }
}

void ZYNDrwDimFrameValueFormat::EditorFake_GetEditFocusInNotification(ZYNCommand* sender, ZYNNotification*, void*) {
  auto* dialog = dynamic_cast<ZYNDialog*>(sender);
  // Both the number spinners and the text editors are accepted. Another sender, null included, is
  // asserted and leaves _modified as it was; the return also keeps a null dialog from being used
  // below.
  if (!dynamic_cast<ZYNDlgEditor*>(sender) && !dynamic_cast<ZYNDlgSpinner*>(sender)) {
    ZYNQRL_ASSERT(ZYNQrlKindPointer, "");
    return;
  }
  // Entering a fake text field marks the panel modified before anything is
  // typed.
  _modified = 1;
  // A field that was mixed becomes an enabled one as soon as it gets the focus.
  dialog->SetSensitivity(ZYNDlgEnable);
}
