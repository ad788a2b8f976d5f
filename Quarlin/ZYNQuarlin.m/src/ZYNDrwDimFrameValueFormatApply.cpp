// The value-format panel written into one dimension: only the groups the
// user left defined and whose value differs from the dimension's, then at
// most one refresh of the dimension.
#include <cmath>

#include "ZYNDfuFrameToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDimFrameValueFormat.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAnnDimensionValueEditor.h"
#include "ZYNICst.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwDimValueComponent.h"
#include "ZYNIDrwProperties.h"
#include "ZYNIQrlExtendedDimProperties.h"
#include "ZYNIsLengthOrAngleDim.h"
#include "ZYNQrlAssertion.h"

namespace {
// Apply compares the dimension type with this once and keeps the result in chamfer. That flag bars
// description writes and sends a precision to the second numerical format as well.
constexpr ZYNDrwDimType kChamfer = 14;
constexpr int kUpdateLevel = 10;
// The extended properties' trailing argument.
constexpr int kExtendedMode = 1;
// Placement of the value.
constexpr int kAutomatic = 0;
constexpr int kOutside = 2;
// States given to SetValuePositionState. The explicit state is followed by a SetInOutPosition
// call, the automatic one stands alone.
constexpr int kExplicitState = 1;
constexpr int kAutomaticState = 2;
// Fake modes.
constexpr int kNoFake = 0;
// The mode read before any change also tells the write helpers which stored content to read:
// numbers only under the numerical mode, texts only under the text mode.
constexpr int kNumericalFake = 1;
constexpr int kTextFake = 2;
// The smallest fake angle, in radians.
constexpr double kSmallestFakeAngle = 1e-5;

// True only for the enabled state, so a mixed, disabled or null control counts as undefined and
// its group leaves the dimension as it is.
bool Defined(const ZYNDialog* control) { return control && control->GetSensitivity() == ZYNDlgEnable; }
bool Shown(const ZYNDialog* control) { return control && control->GetVisibility() == ZYNDlgShow; }
// A null button reads as unchecked. Callers that must tell a missing control from a cleared one
// test Defined first.
bool Checked(const ZYNDlgCheckButton* button) { return button && button->GetState() == ZYNDlgCheck; }
bool Checked(const ZYNDlgRadioButton* button) { return button && button->GetState() == ZYNDlgCheck; }

// The selected line, or -1 when the combo shows none: a combo at the
// defined state may hold no selection (a stored value outside its lines, a
// list emptied while its format was mixed), and such a group writes nothing.
int SelectedLine(const ZYNDlgCombo* combo) {
  if (!combo) return -1;
  const int line = combo->GetSelect();
  return line >= 0 && line < combo->GetLineCount() ? line : -1;
}

// A value converted from the MKS base and back differs from the stored one
// in its last bits (30 degrees come back 30.000000000000004): such a value
// is the same value.
bool SameNumber(double a, double b) {
  // Exact equality comes first because it settles two zeros, and two equal infinities, whose
  // difference would be NaN.
  if (a == b) return true;
  // The tolerance is relative: around 30 it is 3e-11, well above the 4e-15 a round trip adds.
  // Against a stored 0 it scales with the other number alone, so any nonzero value counts as a
  // change. A NaN never compares as the same.
  return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
}

// Decides whether a fake number is converted to degrees or to millimetres. A unit not listed here
// is treated as a length.
bool IsAngleUnit(ZYNDlgControl::ZYNDlgUnit unit) {
  switch (unit) {
    case ZYNDlgControl::Radian:
    case ZYNDlgControl::Degree:
    case ZYNDlgControl::DegreeMinute:
    case ZYNDlgControl::DegreeSecond:
    case ZYNDlgControl::Grade:
      return true;
    default:
      return false;
  }
}

// A null value leaves the part null, so callers test the result before they use it.
ZYNIDrwDimValueComponent_var Component(ZYNIDrwDimValue* value, bool dual) {
  ZYNBaseUnknown_var part;
  if (value) {
    if (dual)
      value->GetDualComponent(part);
    else
      value->GetMainComponent(part);
  }
  return ZYNIDrwDimValueComponent_var(part.get());
}

// Index 1 is the format every group writes; index 2 is asked for only by WritePrecision, for a
// chamfer. A null component gives a null format.
ZYNIDrwDimNumericalFormat_var Format(ZYNIDrwDimValueComponent* component, int index) {
  ZYNBaseUnknown_var format;
  if (component) component->GetNumericalFormat(format, index);
  return ZYNIDrwDimNumericalFormat_var(format.get());
}
}  // namespace

// One call of Apply: the dimension, what it offers and the two flags.
struct ZYNDrwDimFrameValueFormat::ApplyPass {
  explicit ApplyPass(ZYNDrwDimFrameValueFormat& frame) : f(frame) {}
  ZYNDrwDimFrameValueFormat& f;
  ZYNIDrwDimDimension_var dimension;
  ZYNIDrwDimValueComponent_var main;
  // Null while the dimension has no dual part. DualValue and Descriptions may create one and fetch
  // it again here, so that the later groups of the same pass write into it.
  ZYNIDrwDimValueComponent_var dual;
  // Null when the dimension does not offer these properties. The linear groups then do nothing,
  // and a main format change needs only the plain refresh.
  ZYNIQrlExtendedDimProperties_var extended;
  bool chamfer = false;
  // Both flags only ever go from false to true during a pass. Refresh looks at modelUpdate first,
  // and when it is set the plain refresh is left out.
  bool written = false;
  bool modelUpdate = false;
  // Set by DualValue and read by UnitOrders, DisplayFormats and Precisions, which must therefore
  // run after it.
  bool dualOn = false;

  // The value object, asked for again by every group; a dimension without
  // one skips the group.
  ZYNIDrwDimValue_var Value() const {
    ZYNBaseUnknown_var value;
    dimension->GetValue(value);
    return ZYNIDrwDimValue_var(value.get());
  }
  // A change of the main format needs the model update when the linear
  // value of the extended properties depends on it.
  void Wrote(bool mainFormat) { (mainFormat && extended ? modelUpdate : written) = true; }

  void Layout();
  void Driving();
  void Break();
  void DualValue();
  void Descriptions();
  void LinearDescription();
  void UnitOrders();
  void LinearDisplayFactor();
  void DisplayFormats();
  void Precisions();
  void LinearPrecision();
  void FakeValue();
  void Refresh();

  // The stored unit order of a unit-order line (from 1) under the
  // description the format follows: the lines count from one factor up,
  // the unit order from the description's last factor.
  int UnitOrder(ZYNIDrwDimNumericalFormat* format, int line) const;
  void WriteUnitOrder(ZYNIDrwDimValueComponent* component, int line, bool mainFormat);
  void WriteDisplayFormat(ZYNIDrwDimValueComponent* component, int format, bool mainFormat);
  void WritePrecision(ZYNIDrwDimValueComponent* component, double precision, bool mainFormat);
  void WriteDescription(ZYNIDrwDimValueComponent* component, const ZYNUnicodeString& name, bool mainFormat);
  // False when a call of the value editor failed: the fake group stops.
  bool WriteFakeNumber(ZYNIAnnDimensionValueEditor* editor, ZYNDlgSpinner* spinner, bool numerical, int current,
                       HRESULT (ZYNIAnnDimensionValueEditor::*get)(double&),
                       HRESULT (ZYNIAnnDimensionValueEditor::*set)(double));
  bool WriteFakeText(ZYNIAnnDimensionValueEditor* editor, ZYNDlgEditor* field, bool text, int current,
                     HRESULT (ZYNIAnnDimensionValueEditor::*get)(ZYNUnicodeString&),
                     HRESULT (ZYNIAnnDimensionValueEditor::*set)(const ZYNUnicodeString&));
};

// Apply runs this group for the reduced page too, unlike the others. Its five settings are
// independent: one that is undefined or unchanged does not stop the next.
void ZYNDrwDimFrameValueFormat::ApplyPass::Layout() {
  const int reference = SelectedLine(f._comboReference);
  if (Defined(f._comboReference) && reference >= 0) {
    if (ZYNIDrwDimValue_var value = Value()) {
      // No line index equals -1, so if the read leaves the variable untouched, the selected line
      // still counts as a change and is written.
      int stored = -1;
      value->GetReference(stored);
      if (stored != reference) {
        value->SetReference(reference);
        written = true;
      }
    }
  }
  const int orientation = SelectedLine(f._comboOrientation);
  if (Defined(f._comboOrientation) && orientation >= 0) {
    if (ZYNIDrwDimValue_var value = Value()) {
      int stored = -1;
      value->GetOrientation(stored);
      if (stored != orientation) {
        value->SetOrientation(orientation);
        written = true;
      }
    }
  }
  if (Defined(f._spinnerAngle)) {
    // The spinner holds radians while the stored angle is in degrees: 0.5236 becomes about 30.
    // Comparing before this conversion would see a change every time.
    const double degrees = ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuDegree, f._spinnerAngle->GetValue());
    ZYNIDrwDimValue_var value = Value();
    if (value && std::isfinite(degrees)) {
      double stored = 0;
      value->GetAngle(stored);
      if (!SameNumber(stored, degrees)) {
        value->SetAngle(degrees);
        written = true;
      }
    }
  }
  const int placement = SelectedLine(f._comboInOutValue);
  if (Defined(f._comboInOutValue) && placement >= 0 && f.GetInOutValueMode(dimension) != placement) {
    // A dimension that does not offer the wanted position gets a negative result here, and written
    // is then left as it was, so a refused placement causes no refresh.
    if (f.SetInOutValueMode(dimension, placement) >= 0) written = true;
  }
  if (Defined(f._spinnerOffset)) {
    // The spinner holds metres and the dimension millimetres, so 0.005 is compared and stored as
    // 5.
    const double offset = ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuMillimetre, f._spinnerOffset->GetValue());
    ZYNIDrwDimValue_var value = Value();
    double first = 0, second = 0;
    // Without the two offsets read, writing would put 0 in place of the
    // first one.
    if (value && std::isfinite(offset) && SUCCEEDED(value->GetOffsets(first, second)) && !SameNumber(second, offset)) {
      // The two offsets can only be set together. The panel edits the second, so the first goes
      // back exactly as it was read.
      value->SetOffsets(first, offset);
      written = true;
    }
  }
}

void ZYNDrwDimFrameValueFormat::ApplyPass::Driving() {
  if (!Defined(f._checkDriving)) return;
  // The constraint interface is asked of the dimension itself; one that does not offer it has no
  // driving mode to change and is skipped.
  ZYNICst_var constraint(dimension.get());
  if (!constraint) return;
  const ZYNUnicodeString wanted(Checked(f._checkDriving) ? ZYNCstVal_Mode_Constrained : ZYNCstVal_Mode_Measured);
  ZYNUnicodeString mode;
  constraint->GetMode(mode);
  if (!(mode == wanted)) {
    constraint->SetMode(wanted);
    written = true;
  }
}

void ZYNDrwDimFrameValueFormat::ApplyPass::Break() {
  if (!Defined(f._checkTakeBreakIntoAccnt)) return;
  ZYNIDrwDimDimensionMdl_var model = ZYNQRL_QUERY(ZYNIDrwDimDimensionMdl, dimension.get());
  if (!model) return;
  const int wanted = Checked(f._checkTakeBreakIntoAccnt) ? 1 : 0;
  int taken = 0;
  // Only S_OK lets the write go on. A success code such as S_FALSE ends the group quietly, just
  // like a failure or an unchanged value.
  if (model->GetBreakTakenIntoAccount(taken) != S_OK || taken == wanted) return;
  if (FAILED(model->SetBreakTakenIntoAccount(wanted))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  modelUpdate = true;
}

void ZYNDrwDimFrameValueFormat::ApplyPass::DualValue() {
  if (!f._checkButtonDualValue) return;
  if (f._checkButtonDualValue->GetSensitivity() == ZYNDlgMixed) {
    // The dimensions keep their own dual modes; their dual formats may
    // still be written.
    dualOn = true;
    return;
  }
  ZYNIDrwDimValue_var value = Value();
  if (!value) return;
  int mode = 0;
  value->GetDualMode(mode);
  if (f._checkButtonDualValue->GetState() == ZYNDlgUncheck) {
    dualOn = false;
    if (mode != 0) {
      value->SetDualMode(0);
      written = true;
    }
    return;
  }
  dualOn = true;
  const int line = SelectedLine(f._comboDualValue);
  // With no selected line the stored mode stays, but dualOn is already true, so the dual formats
  // can still be written.
  if (line < 0 || mode == line + 1) return;
  value->SetDualMode(line + 1);
  if (!dual) {
    // A null part gives the value its default dual part.
    value->SetDualComponent(ZYNIDrwDimValueComponent_var());
    // The handle taken at the start of Apply is null in this case. Without fetching it again, the
    // later dual groups would skip the part just created.
    dual = Component(value, true);
  }
  written = true;
}

// Changes only the first numerical format, and only if its name differs. The change goes through
// Wrote, so a main format may ask for the model update where a dual one asks for the plain
// refresh.
void ZYNDrwDimFrameValueFormat::ApplyPass::WriteDescription(ZYNIDrwDimValueComponent* component,
                                                            const ZYNUnicodeString& name, bool mainFormat) {
  ZYNIDrwDimNumericalFormat_var format = Format(component, 1);
  if (!format) return;
  ZYNUnicodeString stored;
  format->GetDescriptionName(stored);
  if (stored == name) return;
  format->SetDescriptionName(name);
  Wrote(mainFormat);
}

// Must run before UnitOrders: a unit order is worked out from the description name stored in the
// format, which this group may have just replaced.
void ZYNDrwDimFrameValueFormat::ApplyPass::Descriptions() {
  const int mainLine = SelectedLine(f._comboDescriptionMain);
  if (Defined(f._comboDescriptionMain) && mainLine >= 0 && !chamfer && main) {
    ZYNUnicodeString name;
    f._comboDescriptionMain->GetLine(mainLine, name);
    WriteDescription(main, name, true);
  }
  const int dualLine = SelectedLine(f._comboDescriptionDual);
  if (Defined(f._comboDescriptionDual) && dualLine >= 0) {
    // DualValue creates the dual part only when it writes a new mode, so it can still be missing
    // here. It is created for a chamfer too, although a chamfer's description is then not written.
    if (!dual) {
      if (ZYNIDrwDimValue_var value = Value()) {
        value->SetDualComponent(ZYNIDrwDimValueComponent_var());
        dual = Component(value, true);
      }
    }
    if (!chamfer && dual) {
      ZYNUnicodeString name;
      f._comboDescriptionDual->GetLine(dualLine, name);
      WriteDescription(dual, name, false);
    }
  }
}

int ZYNDrwDimFrameValueFormat::ApplyPass::UnitOrder(ZYNIDrwDimNumericalFormat* format, int line) const {
  ZYNUnicodeString name;
  format->GetDescriptionName(name);
  // The name and count lists are read from 1, which leaves 0 free to mean not found. The search
  // stops at the first matching name, and the same index then picks the factor count.
  int index = 0;
  for (int i = 1; i <= f._descriptionNames.Size() && index == 0; ++i)
    if (f._descriptionNames[i] == name) index = i;
  if (index < 1 || index > f._descriptionFactorCounts.Size()) return line;
  const int factors = f._descriptionFactorCounts[index];
  if (factors == 2) return 3 - line;
  if (factors == 3) return 4 - line;
  return line;
}

void ZYNDrwDimFrameValueFormat::ApplyPass::WriteUnitOrder(ZYNIDrwDimValueComponent* component, int line,
                                                          bool mainFormat) {
  ZYNIDrwDimNumericalFormat_var format = Format(component, 1);
  if (!format) return;
  const int order = UnitOrder(format, line);
  // A line beyond the description's factors has no unit order.
  if (order < 1) return;
  int stored = 0;
  format->GetUnitOrder(stored);
  if (stored == order) return;
  format->SetUnitOrder(order);
  Wrote(mainFormat);
}

void ZYNDrwDimFrameValueFormat::ApplyPass::UnitOrders() {
  const int mainLine = SelectedLine(f._comboUnitOrder);
  // Combo lines count from 0 and unit-order lines from 1, hence the added one.
  if (Defined(f._comboUnitOrder) && mainLine >= 0 && main) WriteUnitOrder(main, mainLine + 1, true);
  // The dual unit order follows the dual check, not its own state.
  const int dualLine = SelectedLine(f._comboDualUnitOrder);
  if (dualOn && dualLine >= 0 && dual) WriteUnitOrder(dual, dualLine + 1, false);
}

void ZYNDrwDimFrameValueFormat::ApplyPass::WriteDisplayFormat(ZYNIDrwDimValueComponent* component, int wanted,
                                                              bool mainFormat) {
  ZYNIDrwDimNumericalFormat_var format = Format(component, 1);
  if (!format) return;
  int stored = 0;
  format->GetDisplayFormat(stored);
  if (stored == wanted) return;
  format->SetDisplayFormat(wanted);
  Wrote(mainFormat);
}

void ZYNDrwDimFrameValueFormat::ApplyPass::DisplayFormats() {
  const int mainLine = SelectedLine(f._comboValueFormat);
  if (Defined(f._comboValueFormat) && mainLine >= 0 && main) WriteDisplayFormat(main, mainLine + 1, true);
  const int dualLine = SelectedLine(f._comboDualValueFormat);
  if (dualOn && Defined(f._comboDualValueFormat) && dualLine >= 0 && dual)
    WriteDisplayFormat(dual, dualLine + 1, false);
}

// The two formats are compared and written separately, so a chamfer whose first format is missing
// or already right still gets its second one brought into line.
void ZYNDrwDimFrameValueFormat::ApplyPass::WritePrecision(ZYNIDrwDimValueComponent* component, double precision,
                                                          bool mainFormat) {
  ZYNIDrwDimNumericalFormat_var format = Format(component, 1);
  if (format) {
    double stored = 0;
    format->GetPrecision(stored);
    if (!SameNumber(stored, precision)) {
      format->SetPrecision(precision);
      Wrote(mainFormat);
    }
  }
  if (!chamfer) return;
  // A chamfer's second format shows the same precision.
  ZYNIDrwDimNumericalFormat_var second = Format(component, 2);
  if (!second) return;
  double stored = 0;
  second->GetPrecision(stored);
  if (SameNumber(stored, precision)) return;
  second->SetPrecision(precision);
  written = true;
}

void ZYNDrwDimFrameValueFormat::ApplyPass::Precisions() {
  const int mainLine = SelectedLine(f._comboValuePrecision);
  // The precision written is the number held by the selected line, not the line's index, unlike
  // the linear precision.
  if (Defined(f._comboValuePrecision) && mainLine >= 0 && main)
    WritePrecision(main, f._comboValuePrecision->GetLine(mainLine), true);
  const int dualLine = SelectedLine(f._comboDualValuePrecision);
  if (dualOn && Defined(f._comboDualValuePrecision) && dualLine >= 0 && dual)
    WritePrecision(dual, f._comboDualValuePrecision->GetLine(dualLine), false);
}

namespace {
// The linear row applies only where it is shown and the dimension offers
// the extended properties.
bool LinearApplies(const ZYNDlgCombo* combo, const ZYNIQrlExtendedDimProperties_var& extended) {
  // The extended properties are tested along with the row because the callers use them straight
  // after this check. A selected line is guaranteed too, so they need not test for -1.
  return extended && Defined(combo) && Shown(combo) && SelectedLine(combo) >= 0;
}
}  // namespace

void ZYNDrwDimFrameValueFormat::ApplyPass::LinearDescription() {
  if (!LinearApplies(f._pComboDescriptionMainLinear, extended)) return;
  ZYNUnicodeString wanted, stored;
  f._pComboDescriptionMainLinear->GetLine(SelectedLine(f._pComboDescriptionMainLinear), wanted);
  extended->GetLinearDescriptionName(stored, kExtendedMode);
  if (stored == wanted) return;
  extended->SetLinearDescriptionName(wanted, kExtendedMode);
  // A new linear description asks for the model update, as a new linear precision does; a new
  // linear display factor asks only for the plain refresh.
  modelUpdate = true;
}

void ZYNDrwDimFrameValueFormat::ApplyPass::LinearDisplayFactor() {
  if (!LinearApplies(f._pComboDisplayFactorLinear, extended)) return;
  const int wanted = SelectedLine(f._pComboDisplayFactorLinear) + 1;
  int stored = 0;
  extended->GetLinearDisplayFactor(stored, kExtendedMode);
  if (stored == wanted) return;
  extended->SetLinearDisplayFactor(wanted, kExtendedMode);
  written = true;
}

void ZYNDrwDimFrameValueFormat::ApplyPass::LinearPrecision() {
  if (!LinearApplies(f._pComboValuePrecisionLinear, extended)) return;
  // The linear precision is stored as its line index.
  const int wanted = SelectedLine(f._pComboValuePrecisionLinear);
  int stored = -1;
  extended->GetLinearPrecision(stored, kExtendedMode);
  if (stored == wanted) return;
  extended->SetLinearPrecision(wanted, kExtendedMode);
  modelUpdate = true;
}

// Returns true when the fake group may go on, which includes an undefined field and an unchanged
// number. The member pointers let the main and dual numbers share this code. When the numerical
// kind is not chosen the target is 0, so a number stored under the numerical mode is cleared on a
// switch to text.
bool ZYNDrwDimFrameValueFormat::ApplyPass::WriteFakeNumber(ZYNIAnnDimensionValueEditor* editor, ZYNDlgSpinner* spinner,
                                                           bool numerical, int current,
                                                           HRESULT (ZYNIAnnDimensionValueEditor::*get)(double&),
                                                           HRESULT (ZYNIAnnDimensionValueEditor::*set)(double)) {
  if (!Defined(spinner)) return true;
  // The number is in the unit the field shows: the fields of a selection
  // mixing lengths and angles show the last dimension's kind for all.
  const bool angle = spinner->HasUnit() ? IsAngleUnit(spinner->GetUnit()) : IsLengthOrAngleDim(dimension) != 0;
  const double shown = spinner->GetValue();
  const double number =
      numerical ? ZYNDfuFrameToolbox::ConvertMKSToUnit(angle ? ZYNDfuDegree : ZYNDfuMillimetre, shown) : 0.0;
  // Read only if the dimension was in numerical mode before this pass. Otherwise it stays 0, so
  // clearing finds nothing to do and any nonzero number is written.
  double stored = 0;
  if (current == kNumericalFake && FAILED((editor->*get)(stored))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  // The field shows the stored number rounded for display: that is no
  // change of the user's.
  if (!std::isfinite(number) || SameNumber(number, stored) ||
      (current == kNumericalFake && SameNumber(number, RoundFakeForDisplay(stored))))
    return true;
  if (numerical) {
    // The limit is compared with the spinner's own value, so it must be in MKS units: radians for
    // an angle, and for a length the tolerance converted from millimetres.
    const double lowest = angle ? kSmallestFakeAngle
                                : ZYNDfuFrameToolbox::ConvertUnitToMKS(
                                      ZYNDfuMillimetre, ZYNDibTolerances(dimension.get()).GetTolerance(1));
    if (std::fabs(shown) < lowest) ZYNQRL_ASSERT(ZYNQrlKindFalse, "Value is smaller than spinner lower boundary");
  }
  if (FAILED((editor->*set)(number))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  written = true;
  return true;
}

// Works like WriteFakeNumber, with an empty text as the target when text is not chosen: a text
// stored under the text mode is then cleared. A stored text is read only if that mode was current
// before the pass.
bool ZYNDrwDimFrameValueFormat::ApplyPass::WriteFakeText(
    ZYNIAnnDimensionValueEditor* editor, ZYNDlgEditor* field, bool text, int current,
    HRESULT (ZYNIAnnDimensionValueEditor::*get)(ZYNUnicodeString&),
    HRESULT (ZYNIAnnDimensionValueEditor::*set)(const ZYNUnicodeString&)) {
  if (!Defined(field)) return true;
  const ZYNUnicodeString wanted = text ? field->GetText() : ZYNUnicodeString();
  ZYNUnicodeString stored;
  if (current == kTextFake && FAILED((editor->*get)(stored))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  if (stored == wanted) return true;
  if (FAILED((editor->*set)(wanted))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  written = true;
  return true;
}

void ZYNDrwDimFrameValueFormat::ApplyPass::FakeValue() {
  ZYNIAnnDimensionValueEditor_var editor = ZYNQRL_QUERY(ZYNIAnnDimensionValueEditor, dimension.get());
  if (!editor) return;
  int current = kNoFake;
  const HRESULT read = editor->GetFakeMode(current);
  if (FAILED(read)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // A read that succeeds with a code other than S_OK also leaves the fake value alone, without an
  // assertion. The mode is read before the title check is tested, so a failing read asserts even
  // if the check is undefined.
  if (read != S_OK || !Defined(f._checkButtonFakeTitle)) return;

  if (f._checkButtonFakeTitle->GetState() != ZYNDlgCheck) {
    // Turning the fake off changes the mode only; the stored numbers and texts are not touched.
    if (current == kNoFake) return;
    if (FAILED(editor->SetFakeMode(kNoFake))) {
      ZYNQRL_ASSERT_FALSE();
      return;
    }
    written = true;
    return;
  }
  const bool numerical = Checked(f._radioButtonFakeNum);
  const bool text = Checked(f._radioButtonFakeAlpha);
  if (!numerical && !text) return;
  const int wanted = text ? kTextFake : kNumericalFake;
  // current keeps the old mode after this write, on purpose for the helpers below: it tells them
  // which stored content existed before the switch and has to be read or cleared.
  if (current != wanted) {
    if (FAILED(editor->SetFakeMode(wanted))) {
      ZYNQRL_ASSERT_FALSE();
      return;
    }
    written = true;
  }
  using Editor = ZYNIAnnDimensionValueEditor;
  // Both numbers and both texts are visited whichever kind is chosen, since the kind not chosen
  // may need clearing. The first failure ends the chain, and the fields after it keep their stored
  // content.
  if (!WriteFakeNumber(editor, f._editorFakeNumMain, numerical, current, &Editor::GetFakeValueMain,
                       &Editor::SetFakeValueMain) ||
      !WriteFakeNumber(editor, f._editorFakeNumDual, numerical, current, &Editor::GetFakeValueDual,
                       &Editor::SetFakeValueDual) ||
      !WriteFakeText(editor, f._editorFakeAlphaMain, text, current, &Editor::GetFakeTextMain, &Editor::SetFakeTextMain))
    return;
  WriteFakeText(editor, f._editorFakeAlphaDual, text, current, &Editor::GetFakeTextDual, &Editor::SetFakeTextDual);
}

// Runs once, after all groups, so many changed settings cost one update. The model update takes
// the place of the plain refresh, and with neither flag set nothing is called.
void ZYNDrwDimFrameValueFormat::ApplyPass::Refresh() {
  if (modelUpdate) {
    if (ZYNIDrwDimDimensionMdl_var model{dimension.get()}) model->Update(kUpdateLevel);
    return;
  }
  if (!written) return;
  if (ZYNIDrwProperties_var properties{dimension.get()}) {
    int flag = 0;
    properties->Refresh(flag);
  }
}

// Returns 0 when the panel was not modified or the object is no dimension. Otherwise it returns 1,
// even if every stored value already matched and nothing was written. The groups share one pass
// object, and their order matters: the dual mode before the dual formats, the descriptions before
// the unit orders.
int ZYNDrwDimFrameValueFormat::Apply(ZYNBaseUnknown_var object) {
  if (!_modified) return 0;
  ZYNApplicationFrame::SetBusyCursor();
  ApplyPass pass(*this);
  pass.dimension = object.get();
  if (!pass.dimension) return 0;
  ZYNIDrwDimValue_var value = pass.Value();
  pass.main = Component(value, false);
  // Stays null for a dimension without a dual part; the groups that need one test it or create it.
  pass.dual = Component(value, true);
  pass.extended = object.get();
  pass.chamfer = pass.dimension->GetDimType() == kChamfer;

  pass.Layout();
  if (_reducedPage == 0) {
    pass.Driving();
    pass.Break();
    pass.DualValue();
    pass.Descriptions();
    pass.LinearDescription();
    pass.UnitOrders();
    pass.LinearDisplayFactor();
    pass.DisplayFormats();
    pass.Precisions();
    pass.LinearPrecision();
    // A failing fake write stops the group, not the refresh of what was
    // written before it.
    pass.FakeValue();
  }
  pass.Refresh();
  return 1;
}

// Fails with E_FAIL, before changing anything, for a null dimension, a mode outside 0 to 2 or a
// position the dimension does not offer. Automatic and explicit placement each have their own
// availability query.
HRESULT ZYNDrwDimFrameValueFormat::SetInOutValueMode(ZYNIDrwDimDimension_var dimension, int mode) {
  if (!dimension || mode < kAutomatic || mode > kOutside) return E_FAIL;
  unsigned char available = 0;
  if (mode == kAutomatic) {
    if (FAILED(dimension->IsAutomaticPositionAvailable(available)) || !available) return E_FAIL;
    dimension->SetValuePositionState(kAutomaticState);
    return S_OK;
  }
  if (FAILED(dimension->IsInOutPositionAvailable(available)) || !available) return E_FAIL;
  dimension->SetValuePositionState(kExplicitState);
  // Only modes 1 and 2 reach this call, and the mode is used directly as the position.
  dimension->SetInOutPosition(mode);
  return S_OK;
}
