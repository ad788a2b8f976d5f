// The value-format panel's fake group, read from the selected dimensions.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "ZYNDfuFrameToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDimFrameValueFormat.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNIAnnDimensionValueEditor.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIsLengthOrAngleDim.h"
#include "ZYNQrlAssertion.h"
#include "ZYNSysLocale.h"

namespace {
// These values are both the mode a dimension's editor reports and the index into the three-entry
// seen array of InitializeFakeValue, so they must stay 0 to 2. A mode outside that range is
// asserted and passed over before it can index the array.
constexpr int kNoFake = 0;
constexpr int kNumericalFake = 1;
constexpr int kTextFake = 2;

// A null control is passed over, so callers can name the group's controls without testing each
// pointer first.
void SetState(ZYNDialog* control, int state) {
  if (control) control->SetSensitivity(state);
}
void Check(ZYNDlgCheckButton* button, unsigned long state) {
  if (button) button->SetState(state, 0);
}
void Check(ZYNDlgRadioButton* button, unsigned long state) {
  if (button) button->SetState(state, 0);
}

// Gives null, after an assertion, when the dimension offers no value editor. Callers test for that
// and go on to the next dimension, so one unsuited element does not end the reading.
ZYNIAnnDimensionValueEditor_var EditorOf(const ZYNBaseUnknown_var& dimension) {
  ZYNIAnnDimensionValueEditor_var editor(dimension.get());
  if (!editor) ZYNQRL_ASSERT_NULL_HANDLER();
  return editor;
}

// What the selection gives one fake field.
template <class T>
struct FieldReading {
  // InitializeFakeValue shows the value only while state is ZYNDlgEnable. With ZYNDlgMixed it is
  // merely the first value met, and with ZYNDlgDisable it is still the default.
  T value{};
  int state = ZYNDlgEnable;
};

// Reads one field over the dimensions of the field's mode; the first value
// given is the field's, a later different one makes it mixed.
template <class T, class Read, class Same>
FieldReading<T> ReadField(const ZYNListValZYNBaseUnknown_var& dimensions, int fieldMode, Read read, Same same) {
  FieldReading<T> field;
  const int n = dimensions.Size();
  int notModifiable = 0;
  bool given = false;
  for (int i = 1; i <= n; ++i) {
    ZYNIAnnDimensionValueEditor_var editor = EditorOf(dimensions[i]);
    if (!editor) continue;
    int mode = kNoFake;
    if (FAILED(editor->GetFakeMode(mode))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (mode != fieldMode) continue;
    T value{};
    const HRESULT hr = read(*editor, value);
    if (FAILED(hr)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // This code counts as a success, so it needs its own test after FAILED. The value that came
    // with it is ignored, and a locked dimension therefore cannot make the field mixed.
    if (hr == ZYN_S_NOT_MODIFIABLE) {
      ++notModifiable;
      continue;
    }
    if (!given) {
      field.value = value;
      given = true;
    } else if (!same(field.value, value)) {
      // One difference settles the field, so the rest is not read: with 5, 5, 7, 5 the third value
      // ends the loop.
      field.state = ZYNDlgMixed;
      return field;
    }
  }
  // n is the whole selection, skipped dimensions included, so the field is disabled only when all
  // of them refuse the edit. With three dimensions, two not modifiable and one giving 5, the count
  // is 2 and the field stays enabled with 5.
  if (notModifiable >= n) field.state = ZYNDlgDisable;
  return field;
}

// Turning a NaN into a failure keeps it out of ReadField's comparison, where it would differ even
// from itself and make the field mixed. Other codes, ZYN_S_NOT_MODIFIABLE included, are handed on
// unchanged for ReadField to sort.
HRESULT ReadNumber(HRESULT hr, double value, double& out) {
  // A number that cannot be shown counts as a failed read.
  if (SUCCEEDED(hr) && !std::isfinite(value)) return E_FAIL;
  out = value;
  return hr;
}

// Gives the spinner the unit and range of the dimension's kind, then the
// value: a fake value is in degrees for an angle, a measured one already in
// the spinner's unit.
void SetUpSpinner(ZYNDlgSpinner* spinner, ZYNIDrwDimDimension* dimension, double scale, double x, bool fake) {
  if (!spinner) return;
  // Zero selects the length branch; any other result is treated as an angle.
  if (IsLengthOrAngleDim(dimension) == 0) {
    const ZYNDibTolerances unitScale(1.0);
    const double maximum = unitScale.GetTolerance(0);
    const double minimum = unitScale.GetTolerance(1);
    ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(spinner, scale, false, 3, 1);
    ZYNDfuFrameToolbox::SetLengthMinMaxStep(spinner, minimum, maximum, 1, scale, false, 0);
    // A length is taken as millimetres whether it is fake or measured, so 25 goes in as 0.025.
    spinner->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, x), 0);
  } else {
    ZYNDfuFrameToolbox::SetAngleUnitToDlgControl(spinner, 3, 1);
    // The lower limit is 1e-5 radian turned into degrees, about 0.00057, to match the upper limit
    // of 360, which is already in degrees.
    ZYNDfuFrameToolbox::SetAngleMinMaxStep(spinner, ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuDegree, 1e-5), 360, 1,
                                           0);
    // A fake angle of 90 becomes about 1.5708 here. Converting a measured angle too would make it
    // about 57 times too small.
    spinner->SetValue(fake ? ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, x) : x, 0);
  }
}

// A null dimension leaves valueObject empty, so the one test on value covers it as well. On false,
// measured is untouched and the callers return before filling the spinners.
bool MeasuredValue(ZYNIDrwDimDimension* dimension, double& measured) {
  ZYNBaseUnknown_var valueObject;
  if (dimension) dimension->GetValue(valueObject);
  ZYNIDrwDimValue_var value(valueObject.get());
  if (!value) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  measured = value->GetMeasuredValue();
  return true;
}
}  // namespace

double ZYNDrwDimFrameValueFormat::RoundFakeForDisplay(double value) {
  if (!std::isfinite(value)) return value;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  ZYNUnicodeString text(buffer);
  ZYNDrwPropertiesServices::ConvertNumToLocale(text);
  // Read back in the convention it was written in: a reader of the C
  // convention would stop at a decimal comma and drop the decimals.
  std::u16string decimal = u".";
  wchar_t c = 0;
  // The point remains the decimal mark when the locale's character cannot be read, is zero, or
  // lies above 0xFFFF, where one UTF-16 unit could not hold it.
  if (SUCCEEDED(ZYNSysGetLocalDecimalChar(c)) && c > 0 && c <= 0xFFFF) decimal = std::u16string(1, char16_t(c));
  std::string plain;
  const std::u16string& u = text.u16();
  // from_chars ignores the locale and accepts only a point, so the text is rebuilt in ASCII: the
  // decimal mark becomes a point, and any other character from 0x80 up is dropped.
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (u.compare(i, decimal.size(), decimal) == 0) {
      plain += '.';
      i += decimal.size() - 1;
    } else if (u[i] < 0x80) {
      plain += static_cast<char>(u[i]);
    }
  }
  double parsed = value;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  return result.ec == std::errc() ? parsed : value;
}

// Works in two passes. The first compares the fake modes of the selection, sets the title check
// box and picks a Display; the second fills the editors for that Display, reading the dimensions
// again through ReadField for numbers or texts. An empty selection leaves the panel as it is,
// which also makes the later accesses to the first and last dimension valid.
void ZYNDrwDimFrameValueFormat::InitializeFakeValue(const ZYNListValZYNBaseUnknown_var& dimensions) {
  const int n = dimensions.Size();
  if (n < 1) return;

  int notModifiable = 0;
  // -1 means no usable mode has been met yet. The first one is kept here, and seen records only
  // those that follow it.
  int firstMode = -1;
  bool seen[3] = {false, false, false};
  bool inconsistent = false;
  for (int i = 1; i <= n && !inconsistent; ++i) {
    ZYNIAnnDimensionValueEditor_var editor = EditorOf(dimensions[i]);
    if (!editor) continue;
    int mode = kNoFake;
    const HRESULT hr = editor->GetFakeMode(mode);
    if (FAILED(hr)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (hr == ZYN_S_NOT_MODIFIABLE) {
      ++notModifiable;
      continue;
    }
    if (hr != S_OK) continue;
    if (mode < kNoFake || mode > kTextFake) {
      ZYNQRL_ASSERT("", "Invalid case");
      continue;
    }
    if (firstMode < 0) {
      firstMode = mode;
      continue;
    }
    seen[mode] = true;
    // Fake against not fake is a conflict and ends the loop. Numerical against text is not: modes
    // 1 then 2 leave inconsistent false and seen[2] set, which leads to Display::None below.
    inconsistent = (firstMode == kNoFake && mode != kNoFake) || (firstMode != kNoFake && mode == kNoFake);
  }

  enum class Display { Default, Numerical, Text, None } display = Display::Default;
  // The first two branches leave display at Default, so a locked or inconsistent selection takes
  // the path at the end of the method, with measured values and disabled controls.
  if (notModifiable >= n) {
    SetState(_checkButtonFakeTitle, ZYNDlgDisable);
  } else if (inconsistent) {
    Check(_checkButtonFakeTitle, ZYNDlgCheck);
    SetState(_checkButtonFakeTitle, ZYNDlgMixed);
  } else {
    SetState(_checkButtonFakeTitle, ZYNDlgEnable);
    if (firstMode == kNoFake) {
      Check(_checkButtonFakeTitle, ZYNDlgUncheck);
      SetState(_frameFake, ZYNDlgDisable);
    } else {
      Check(_checkButtonFakeTitle, ZYNDlgCheck);
      if (firstMode == kNumericalFake)
        display = seen[kTextFake] ? Display::None : Display::Numerical;
      else if (firstMode == kTextFake)
        display = seen[kNumericalFake] ? Display::None : Display::Text;
    }
  }

  const double scale = ZYNDibTolerances::GetScaleFromObject(dimensions[1].get());
  const ZYNUnicodeString defaultText = GetResourceValueFromKey("DefaultFakeText");
  auto setText = [](ZYNDlgEditor* editor, const ZYNUnicodeString& text) {
    if (editor) editor->SetText(text, 0);
  };
  ZYNIDrwDimDimension_var last(dimensions[n].get());

  switch (display) {
    // Numbers and texts occur together, so neither kind can stand for the selection. The four
    // editors are closed, while their contents and the radio buttons stay as they are.
    case Display::None:
      for (ZYNDialog* c :
           {static_cast<ZYNDialog*>(_editorFakeNumMain), static_cast<ZYNDialog*>(_editorFakeNumDual),
            static_cast<ZYNDialog*>(_editorFakeAlphaMain), static_cast<ZYNDialog*>(_editorFakeAlphaDual)})
        SetState(c, ZYNDlgDisable);
      return;

    case Display::Numerical: {
      Check(_radioButtonFakeNum, ZYNDlgCheck);
      SetState(_editorFakeAlphaMain, ZYNDlgDisable);
      SetState(_editorFakeAlphaDual, ZYNDlgDisable);
      // The comparison comes before the rounding, so 1.00000001 and 1.00000002 make the field
      // mixed although both would show as 1.
      auto same = [](double a, double b) { return a == b; };
      auto showNumber = [&](ZYNDlgSpinner* spinner, const FieldReading<double>& field) {
        SetState(spinner, field.state);
        if (field.state == ZYNDlgEnable)
          SetUpSpinner(spinner, last.get(), scale, RoundFakeForDisplay(field.value), true);
      };
      // The main or the dual fake number of every dimension.
      auto fakeNumber = [&](HRESULT (ZYNIAnnDimensionValueEditor::*get)(double&)) {
        return ReadField<double>(
            dimensions, kNumericalFake,
            [get](ZYNIAnnDimensionValueEditor& e, double& out) {
              double v = 0;
              const HRESULT hr = (e.*get)(v);
              return ReadNumber(hr, v, out);
            },
            same);
      };
      showNumber(_editorFakeNumMain, fakeNumber(&ZYNIAnnDimensionValueEditor::GetFakeValueMain));
      showNumber(_editorFakeNumDual, fakeNumber(&ZYNIAnnDimensionValueEditor::GetFakeValueDual));
      // The closed text editors still get the default text, so a switch to text does not start
      // from what an earlier selection left there.
      setText(_editorFakeAlphaMain, defaultText);
      setText(_editorFakeAlphaDual, defaultText);
      return;
    }

    case Display::Text: {
      Check(_radioButtonFakeAlpha, ZYNDlgCheck);
      SetState(_editorFakeNumMain, ZYNDlgDisable);
      SetState(_editorFakeNumDual, ZYNDlgDisable);
      auto same = [](const ZYNUnicodeString& a, const ZYNUnicodeString& b) { return a == b; };
      auto showText = [&](ZYNDlgEditor* editor, const FieldReading<ZYNUnicodeString>& field) {
        SetState(editor, field.state);
        if (field.state == ZYNDlgEnable) setText(editor, field.value);
      };
      showText(_editorFakeAlphaMain,
               ReadField<ZYNUnicodeString>(
                   dimensions, kTextFake,
                   [](ZYNIAnnDimensionValueEditor& e, ZYNUnicodeString& out) { return e.GetFakeTextMain(out); }, same));
      showText(_editorFakeAlphaDual,
               ReadField<ZYNUnicodeString>(
                   dimensions, kTextFake,
                   [](ZYNIAnnDimensionValueEditor& e, ZYNUnicodeString& out) { return e.GetFakeTextDual(out); }, same));
      if (!last) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        return;
      }
      double measured = 0;
      if (!MeasuredValue(last.get(), measured)) return;
      // The closed spinners carry the measured value, with false for fake so that an angle is not
      // converted from degrees.
      SetUpSpinner(_editorFakeNumMain, last.get(), scale, measured, false);
      SetUpSpinner(_editorFakeNumDual, last.get(), scale, measured, false);
      return;
    }

    case Display::Default:
      break;
  }

  // Only Display::Default arrives here, since the other cases return.
  ZYNIDrwDimDimension_var first(dimensions[1].get());
  if (!first) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  Check(_radioButtonFakeNum, ZYNDlgUncheck);
  double measured = 0;
  if (!MeasuredValue(first.get(), measured)) return;
  SetUpSpinner(_editorFakeNumMain, first.get(), scale, measured, false);
  SetUpSpinner(_editorFakeNumDual, first.get(), scale, measured, false);
  Check(_radioButtonFakeAlpha, ZYNDlgCheck);
  setText(_editorFakeAlphaMain, defaultText);
  setText(_editorFakeAlphaDual, defaultText);
  // The title check box is not in this list because its state was settled above. Unless it was
  // disabled there, it is the control through which the user opens the group again.
  for (ZYNDialog* c : {static_cast<ZYNDialog*>(_radioButtonFakeNum), static_cast<ZYNDialog*>(_radioButtonFakeAlpha),
                       static_cast<ZYNDialog*>(_labelFakeMain), static_cast<ZYNDialog*>(_editorFakeNumMain),
                       static_cast<ZYNDialog*>(_editorFakeAlphaMain), static_cast<ZYNDialog*>(_labelFakeDual),
                       static_cast<ZYNDialog*>(_editorFakeNumDual), static_cast<ZYNDialog*>(_editorFakeAlphaDual)})
    SetState(c, ZYNDlgDisable);
}
