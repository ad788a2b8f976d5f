// The value-format panel filled from the selected dimensions: each group
// shows the first dimension's value when the others agree with it, else the
// mixed or disabled state.
//
// The platform hands over dimensions that carry a value object, a numerical
// format on each value part and, when they can drive, a constraint. A
// dimension that breaks this is left out wherever the missing object would
// be read, and a read that fails, or gives a number that is not finite,
// counts as a missing object.
#include <cmath>
#include <string>

#include "ZYNAnnDrivingDimServices.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDescription.h"
#include "ZYNDrwDimFrameValueFormat.h"
#include "ZYNDrwDimProjectionInfo.h"
#include "ZYNDrwPropertiesControls.h"
#include "ZYNDrwStdServices.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNICst.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwDimValueComponent.h"
#include "ZYNIQrlExtendedDimProperties.h"
#include "ZYNIsLengthOrAngleDim.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlFirstVersusRest.h"

namespace {
// Reads the value settings of the selected dimensions and shows them in the controls of a dialog
// panel. Initialize narrows the selection to dimensions, wraps them in Dimension objects that
// fetch their value and formats once, then runs numbered steps in which Compare or a local loop
// reduces the reads to one value or a mixed state. Order matters: the reference decides the
// orientation lines, the dual mode and the kind of the selection decide which controls stay
// enabled or visible, and the description lists supply the factor counts behind the unit orders.
constexpr int kChamfer = 14;
// The one position state that lets GetInOutValueMode go on to the in/out position when automatic
// placement is available; any other state read there gives 0.
constexpr int kExplicitPlacement = 1;
// Serves both as the result for a placement that could not be learnt and, in step 5, as the mark
// that no reference has been found yet.
constexpr int kUnknownPlacement = -1;
// The sign bit is clear, so SUCCEEDED holds for this code. It has to be compared by value; a plain
// failure test would take it for an ordinary read.
constexpr HRESULT kNotModifiable = 0x00040201;
// A standard claiming more descriptions than this is read up to it.
constexpr int kMostDescriptions = 4096;

// Tolerates a null control, so the steps below can set states without testing each pointer first.
void SetState(ZYNDialog* control, int state) {
  if (control) control->SetSensitivity(state);
}
// A null control is at no state, so callers may use a true result as proof that the pointer can be
// dereferenced.
bool IsAt(const ZYNDialog* control, int state) { return control && control->GetSensitivity() == state; }
bool IsShown(const ZYNDialog* control) { return control && control->GetVisibility() == ZYNDlgShow; }
void Check(ZYNDlgCheckButton* button, bool checked) {
  if (button) button->SetState(checked ? ZYNDlgCheck : ZYNDlgUncheck, 0);
}
void Append(ZYNDlgCombo* combo, const ZYNUnicodeString& text) { combo->SetLine(text, -1, ZYNDlgInsertLine); }
// Lines are numbered from 0 here, unlike the name lists and the selection, which are numbered from
// 1. The match is on the whole text.
bool HasLine(const ZYNDlgCombo* combo, const ZYNUnicodeString& text) {
  ZYNUnicodeString line;
  for (int i = 0; i < combo->GetLineCount(); ++i) {
    combo->GetLine(i, line);
    if (line == text) return true;
  }
  return false;
}

// The objects of one selected dimension, fetched when first asked for.
class Dimension {
 public:
  explicit Dimension(const ZYNBaseUnknown_var& object) : _object(object), _dimension(object.get()) {}

  // Lends the pointer without giving up ownership; it stays valid as long as this object holds its
  // handle. It is non-null for the entries Initialize builds, because the selection was filtered
  // by the same conversion.
  ZYNIDrwDimDimension* Get() const { return _dimension.get(); }
  ZYNBaseUnknown* Object() const { return _object.get(); }

  ZYNIDrwDimValue* Value() {
    // The flag is set before the fetch, so a dimension without a value object is asked only once.
    // Later calls return the stored null instead of trying again.
    if (!_valueFetched) {
      _valueFetched = true;
      ZYNBaseUnknown_var value;
      if (_dimension) _dimension->GetValue(value);
      _value = value.get();
    }
    return _value.get();
  }
  // Format 1 of the main or dual part; null without the part or its format.
  ZYNIDrwDimNumericalFormat* Format(bool dual) {
    Part& part = dual ? _dual : _main;
    if (!part.fetched) {
      // Marked as fetched before anything can go wrong, as in Value. A missing value, part or
      // format leaves the handle null, and callers must test for that before reading.
      part.fetched = true;
      ZYNBaseUnknown_var component;
      if (ZYNIDrwDimValue* value = Value())
        dual ? value->GetDualComponent(component) : value->GetMainComponent(component);
      if (ZYNIDrwDimValueComponent_var c(component.get()); c) {
        ZYNBaseUnknown_var format;
        c->GetNumericalFormat(format, 1);
        part.format = format.get();
      }
    }
    return part.format.get();
  }

 private:
  // The flag is separate from the handle because a null format is also a finished result; testing
  // the handle alone would repeat a fetch that found nothing.
  struct Part {
    bool fetched = false;
    ZYNIDrwDimNumericalFormat_var format;
  };
  ZYNBaseUnknown_var _object;
  ZYNIDrwDimDimension_var _dimension;
  bool _valueFetched = false;
  ZYNIDrwDimValue_var _value;
  Part _main, _dual;
};

using Dimensions = std::vector<Dimension>;

// Reads one value of each dimension, in list order, against the first one.
template <class T, class Read>
ZYNQrlFirstVersusRestResult<T> Compare(Dimensions& dims, const T& start, ZYNQrlMissingRead missing, Read read) {
  // Positions passed to the reader count from 1 while the vector counts from 0, hence the
  // subtraction. The reader returns false for a missing object, and the missing argument tells the
  // comparison how to treat such a dimension.
  return ZYNQrlReadFirstVersusRest<T>(static_cast<int>(dims.size()), start, missing,
                                      [&](int position, T& value) { return read(dims[position - 1], value); });
}

bool Finite(double value) { return std::isfinite(value); }

// The name's position in the list and the factor count at that position; 1
// when the name is not listed.
int FactorsOf(const ZYNListValZYNUnicodeString& names, const ZYNRawCollint& counts, const ZYNUnicodeString& name) {
  const int i = names.Locate(name);
  // The count list is checked separately because it is only parallel to the names by convention.
  // An unlisted name, or one beyond the end of the counts, falls back to 1.
  return i >= 1 && i <= counts.Size() ? counts[i] : 1;
}
}  // namespace

// Returns 0 for automatic placement, otherwise the stored in/out position, or kUnknownPlacement
// when the dimension is null or a needed read fails. Initialize uses 0 and above directly as a
// combo line.
int ZYNDrwDimFrameValueFormat::GetInOutValueMode(ZYNIDrwDimDimension_var dimension) {
  if (!dimension) return kUnknownPlacement;
  unsigned char automatic = 0;
  if (SUCCEEDED(dimension->IsAutomaticPositionAvailable(automatic)) && automatic) {
    int state = 0;
    // A state that cannot be read says nothing of the placement.
    if (FAILED(dimension->GetValuePositionState(state))) return kUnknownPlacement;
    if (state != kExplicitPlacement) return 0;
  }
  // Reached when automatic placement is not available, when that question failed, or when the
  // state is explicit. Only then does the stored in/out position count.
  unsigned char inOut = 0;
  if (FAILED(dimension->IsInOutPositionAvailable(inOut)) || !inOut) return kUnknownPlacement;
  int position = kUnknownPlacement;
  if (FAILED(dimension->GetInOutPosition(position))) return kUnknownPlacement;
  return position;
}

// Fills the panel from the selection, which is changed in place: objects that are not dimensions
// are removed from the caller's list. The steps must run in order, since later ones read back the
// state and lines that earlier ones put into the controls.
void ZYNDrwDimFrameValueFormat::Initialize(ZYNListValZYNBaseUnknown_var& selection) {
  // 1. Dimensions only.
  // Kept in one pass: removing them one by one would move the rest of the
  // list each time.
  {
    ZYNListValZYNBaseUnknown_var kept;
    kept.Reserve(selection.Size());
    for (const ZYNBaseUnknown_var& object : selection)
      if (ZYNIDrwDimDimension_var(object.get())) kept.Append(object);
    // Removal is the only change made, so equal sizes mean equal lists and the assignment can be
    // skipped.
    if (kept.Size() != selection.Size()) selection = kept;
  }
  const int n = selection.Size();
  // With no dimension left the controls keep what they had. The return also guards the use of the
  // front element below.
  if (n == 0) return;
  Dimensions dims;
  dims.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) dims.emplace_back(selection[i]);
  // Taken after the vector has been filled; it must not grow from here on, or this reference would
  // dangle.
  Dimension& first = dims.front();

  // Wraps a getter of the value object into a reader for Compare. A dimension without a value
  // object counts as a missing read, and the getter is not called.
  auto valueRead = [](auto get) {
    return [get](Dimension& d, auto& out) {
      ZYNIDrwDimValue* value = d.Value();
      return value && SUCCEEDED(get(*value, out));
    };
  };

  // 2. Reference, and whether the dimensions are cumulated. A dimension that
  // does not tell whether it is cumulated is as the one before it.
  bool referencesAgree = true;
  bool cumulatedMixed = false;
  bool firstCumulated = false;
  int firstReference = 0;
  {
    // IsCumulated answers 0 for yes, so the comparison with 0 turns it into a plain flag. The
    // before argument carries the previous answer along for dimensions without the interface.
    auto cumulated = [](Dimension& d, bool before) {
      ZYNIDftDimCumulate_var cumulate(d.Object());
      return cumulate ? cumulate->IsCumulated() == 0 : before;
    };
    auto reference = [](Dimension& d, int& out) {
      ZYNIDrwDimValue* value = d.Value();
      return value && SUCCEEDED(value->GetReference(out));
    };
    reference(first, firstReference);
    firstCumulated = cumulated(first, false);
    bool flag = firstCumulated;
    // Stops as soon as cumulated and other dimensions are found together, since that settles both
    // flags. For answers yes, unknown, no, the unknown one counts as yes and the third makes it
    // mixed.
    for (int i = 2; i <= n && !cumulatedMixed; ++i) {
      Dimension& d = dims[static_cast<std::size_t>(i - 1)];
      flag = cumulated(d, flag);
      // Starting from the first reference keeps an unreadable one from counting as a difference;
      // the comparison is made only after a successful read.
      int r = firstReference;
      if (reference(d, r) && r != firstReference) referencesAgree = false;
      if (flag != firstCumulated) {
        referencesAgree = false;
        cumulatedMixed = true;
      }
    }
  }
  if (_comboReference) {
    _comboReference->ClearLine();
    // Three lines are offered only when no dimension is cumulated. Otherwise the list has a single
    // line, and step 3 recognises that case by the line count.
    if (!firstCumulated && !cumulatedMixed) {
      for (const char* key : {"ComboReferenceLine0", "ComboReferenceLine1", "ComboReferenceLine2"})
        Append(_comboReference, GetResourceValueFromKey(key));
      if (referencesAgree)
        _comboReference->SetSelect(firstReference, 0);
      else
        SetState(_comboReference, ZYNDlgMixed);
    } else {
      Append(_comboReference,
             GetResourceValueFromKey(_cumulReferenceFlag == 1 ? "ComboReferenceLine2" : "ComboReferenceLine3"));
      _comboReference->SetSelect(0, 0);
      // When all are cumulated they share the single line, so differing stored references no
      // longer matter and are declared to agree. Without this, step 3 would disable the
      // orientation for a selection that is uniform on screen.
      if (cumulatedMixed)
        SetState(_comboReference, ZYNDlgDisable);
      else
        referencesAgree = true;
    }
  }
  // Called by hand, whatever the reference combo ended up showing, and before the orientation list
  // is built, so that the step below has the last word on that combo.
  ComboReference_GetComboSelectNotification(nullptr, nullptr, nullptr);

  // 3. Orientation; the selection is angled when one of them is.
  bool angled = false;
  // The reader also records whether an angled value was met, so it has a side effect beyond the
  // comparison. Orientation 2 is the one that counts as angled.
  const auto orientations = Compare<int>(dims, 0, ZYNQrlMissingRead::Skip, [&](Dimension& d, int& out) {
    ZYNIDrwDimValue* value = d.Value();
    if (!value || FAILED(value->GetOrientation(out))) return false;
    angled = angled || out == 2;
    return true;
  });
  // The comparison stops at the first difference; the others still tell
  // whether the selection is angled.
  if (!orientations.agree)
    for (std::size_t i = static_cast<std::size_t>(orientations.differingAt); i < dims.size() && !angled; ++i) {
      // The loop resumes after the differing dimension, which the reader has already seen: a
      // difference at position 3 continues at index 3, the fourth dimension.
      int o = 0;
      if (ZYNIDrwDimValue* value = dims[i].Value(); value && SUCCEEDED(value->GetOrientation(o))) angled = o == 2;
    }
  if (_comboOrientation) {
    _comboOrientation->ClearLine();
    // Picks between two sets of texts for the same three lines, so the stored orientation works as
    // the line index in either set. The plain set is used for a single-line reference list, or
    // when reference 2 and one orientation are shared by all.
    const bool plain = (_comboReference && _comboReference->GetLineCount() == 1) ||
                       (referencesAgree && orientations.agree && firstReference == 2);
    static constexpr const char* kPlainLines[] = {"ComboOrientationLine0", "ComboOrientationLine1",
                                                  "ComboOrientationLine2"};
    static constexpr const char* kOtherLines[] = {"ComboOrientationLine00", "ComboOrientationLine01",
                                                  "ComboOrientationLine02"};
    for (const char* key : plain ? kPlainLines : kOtherLines) Append(_comboOrientation, GetResourceValueFromKey(key));
    // Differing references take precedence over the orientations: even if the latter agree, the
    // combo is disabled, because the two sets of texts depend on the reference.
    if (!referencesAgree)
      SetState(_comboOrientation, ZYNDlgDisable);
    else if (orientations.agree)
      _comboOrientation->SetSelect(orientations.first, 0);
    else
      SetState(_comboOrientation, ZYNDlgMixed);
  }

  // 4. Angle of the value.
  {
    // A value that is not finite is rejected before it reaches the output, so it can neither be
    // shown nor cause a false difference.
    const auto angles = Compare<double>(dims, 0.0, ZYNQrlMissingRead::Repeat, [](Dimension& d, double& out) {
      ZYNIDrwAnnotation_var annotation(d.Object());
      double a = 0;
      if (!annotation || FAILED(annotation->GetAngle(a)) || !Finite(a)) return false;
      out = a;
      return true;
    });
    if (_spinnerAngle) {
      // The stored angle is in degrees while the spinner takes MKS units, so it must be converted
      // on the way in.
      if (angles.agree)
        _spinnerAngle->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, angles.first), 0);
      else
        SetState(_spinnerAngle, ZYNDlgMixed);
    }
    // Done after the fill so that it overrides a mixed state: without an angled dimension the
    // angle is visible but cannot be edited.
    if (!angled) {
      SetState(_labelAngle, ZYNDlgDisable);
      SetState(_spinnerAngle, ZYNDlgDisable);
    }
  }

  // 5. Inside or outside placement; an unknown one never makes it mixed.
  if (_comboInOutValue) {
    int reference = kUnknownPlacement;
    bool mixed = false;
    for (Dimension& d : dims) {
      const int mode = GetInOutValueMode(d.Get());
      if (mode == kUnknownPlacement) continue;
      if (reference == kUnknownPlacement) {
        reference = mode;
      } else if (mode != reference) {
        mixed = true;
        break;
      }
    }
    if (mixed) {
      SetState(_comboInOutValue, ZYNDlgMixed);
    } else if (reference == kUnknownPlacement) {
      SetState(_comboInOutValue, ZYNDlgDisable);
    } else {
      SetState(_comboInOutValue, ZYNDlgEnable);
      _comboInOutValue->SetSelect(reference, 0);
    }
  }

  // 6. Offset of the value: the first read decides whether it can be shown.
  if (_spinnerOffset) {
    double along = 0, across = 0;
    ZYNIDrwDimValue* value = first.Value();
    // Three outcomes are kept apart: not modifiable shows zero and disables, any other result but
    // S_OK or a non-finite offset disables without touching the number, and S_OK goes on to
    // compare.
    const HRESULT hr = value ? value->GetOffsets(along, across) : E_FAIL;
    if (hr == kNotModifiable) {
      _spinnerOffset->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, 0), 0);
      SetState(_spinnerOffset, ZYNDlgDisable);
    } else if (hr != S_OK || !Finite(across)) {
      // Nothing known to show: editing it would write an offset made up here.
      SetState(_spinnerOffset, ZYNDlgDisable);
    } else {
      // Only the second of the two offsets is shown, so differences in the first are ignored. A
      // later dimension that answers kNotModifiable still takes part, because FAILED is false for
      // that code.
      const auto offsets = Compare<double>(dims, 0.0, ZYNQrlMissingRead::Skip, [](Dimension& d, double& out) {
        double a = 0, b = 0;
        ZYNIDrwDimValue* v = d.Value();
        if (!v || FAILED(v->GetOffsets(a, b)) || !Finite(b)) return false;
        out = b;
        return true;
      });
      if (offsets.agree)
        _spinnerOffset->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, offsets.first), 0);
      else
        SetState(_spinnerOffset, ZYNDlgMixed);
    }
  }

  // 7. The reduced page has nothing more.
  if (_reducedPage != 0) return;

  // 8. Kind of dimension.
  if (_labelDimType) {
    // Kind 1 stands when the first dimension has no projection info, which leads to a projected
    // title. Kinds that differ become 0 and give UNDEFINED; three dimensions of kind 5 give
    // SEV_TRUE_DIM.
    int kind = 1;
    ZYNBaseUnknown_var info;
    first.Get()->GetProjectionInfo(info);
    if (ZYNDrwDimProjectionInfo_var(info.get())) {
      auto readKind = [](Dimension& d, int& out) {
        ZYNBaseUnknown_var object;
        d.Get()->GetProjectionInfo(object);
        ZYNDrwDimProjectionInfo_var projection(object.get());
        int second = 0;
        return projection && SUCCEEDED(projection->GetProjectionKind(out, second));
      };
      const auto kinds = Compare<int>(dims, 0, ZYNQrlMissingRead::Repeat, readKind);
      kind = kinds.agree ? kinds.first : 0;
    }
    const char* key = "UNDEFINED";
    if (kind == 5)
      key = n == 1 ? "ONE_TRUE_DIM" : "SEV_TRUE_DIM";
    else if ((kind >= 1 && kind <= 4) || kind == 6 || kind == 7)
      key = n == 1 ? "ONE_PROJECTED_DIM" : "SEV_PROJECTED_DIM";
    _labelDimType->SetTitle(GetResourceValueFromKey(key));
  }

  // 9. Driving: compared among the dimensions that can drive; the last one
  // decides whether it can be changed.
  if (_checkDriving) {
    if (ZYNAnnDrivingDimServices::CanDrive(first.Object()) == 0) {
      SetState(_checkDriving, ZYNDlgDisable);
    } else {
      auto mode = [](Dimension& d, ZYNUnicodeString& out) {
        ZYNICst_var constraint(d.Object());
        return constraint && SUCCEEDED(constraint->GetMode(out));
      };
      // The first mode read gives the one shown; a dimension whose mode
      // cannot be read is left out.
      ZYNUnicodeString firstMode;
      bool found = false, mixed = false;
      // The first dimension has already been found able to drive, so the test is skipped for it.
      // Those that cannot drive are passed over and cannot make the state mixed.
      for (int i = 1; i <= n && !mixed; ++i) {
        Dimension& d = dims[static_cast<std::size_t>(i - 1)];
        if (i > 1 && ZYNAnnDrivingDimServices::CanDrive(d.Object()) == 0) continue;
        ZYNUnicodeString m;
        if (!mode(d, m)) continue;
        if (!found) {
          firstMode = m;
          found = true;
        } else {
          mixed = !(m == firstMode);
        }
      }
      // Mixed is tested first, so differing modes win even if the last dimension cannot drive.
      // Only when the modes do not differ does the last one choose between disabled and enabled.
      if (mixed) {
        SetState(_checkDriving, ZYNDlgMixed);
      } else if (ZYNAnnDrivingDimServices::CanDrive(dims.back().Object()) == 0) {
        SetState(_checkDriving, ZYNDlgDisable);
      } else {
        SetState(_checkDriving, ZYNDlgEnable);
        Check(_checkDriving, firstMode == ZYNUnicodeString(ZYNCstVal_Mode_Constrained));
      }
    }
  }

  // 10. Whether the breaks are taken into account.
  if (_checkTakeBreakIntoAccnt) {
    ZYNIDrwDimDimensionMdl_var model(first.Object());
    if (!model) {
      ZYNQRL_ASSERT_NULL_HANDLER();
    } else {
      int taken = 1;
      const HRESULT hr = model->GetBreakTakenIntoAccount(taken);
      // Compared with S_OK rather than tested for success, so another success code also locks the
      // button. It then shows the value handed back, or checked if the call left the starting 1 in
      // place.
      if (hr != S_OK) {
        Check(_checkTakeBreakIntoAccnt, taken == 1);
        SetState(_checkTakeBreakIntoAccnt, ZYNDlgDisable);
      } else {
        bool mixed = false;
        for (int i = 2; i <= n && !mixed; ++i) {
          ZYNIDrwDimDimensionMdl_var other(dims[static_cast<std::size_t>(i - 1)].Object());
          if (!other) {
            ZYNQRL_ASSERT_NULL_HANDLER();
            continue;
          }
          int t = taken;
          // A dimension that does not answer S_OK is left out here, whereas the same answer from
          // the first one disables the button.
          if (other->GetBreakTakenIntoAccount(t) != S_OK) continue;
          mixed = t != taken;
        }
        if (mixed) {
          SetState(_checkTakeBreakIntoAccnt, ZYNDlgMixed);
        } else {
          SetState(_checkTakeBreakIntoAccnt, ZYNDlgEnable);
          Check(_checkTakeBreakIntoAccnt, taken == 1);
        }
      }
    }
  }

  // 11. Dual value.
  const auto dualModes = Compare<int>(dims, 0, ZYNQrlMissingRead::Skip,
                                      valueRead([](ZYNIDrwDimValue& v, int& out) { return v.GetDualMode(out); }));
  // Kept for steps 15 to 17, which disable the dual combos again after filling them; otherwise a
  // mixed state set there could replace the disabled one given below.
  const bool noDualValue = dualModes.agree && dualModes.first == 0;
  if (_checkButtonDualValue) {
    if (!dualModes.agree) {
      Check(_checkButtonDualValue, false);
      SetState(_checkButtonDualValue, ZYNDlgMixed);
    } else if (dualModes.first == 0) {
      Check(_checkButtonDualValue, false);
    } else {
      Check(_checkButtonDualValue, true);
      CheckButtonDualValue_GetChkBModifyNotification(nullptr, nullptr, nullptr);
      // A stored mode beyond the lines selects none, so that applying other
      // changes cannot turn it into the first line's mode.
      if (_comboDualValue) {
        if (dualModes.first >= 1 && dualModes.first <= _comboDualValue->GetLineCount())
          _comboDualValue->SetSelect(dualModes.first - 1, 1);
        else
          _comboDualValue->ClearSelect();
      }
    }
    ZYNDialog* const dualColumn[] = {_labelDualValue, _comboDualValue, _pushMoreInfoDual, _comboDescriptionDual};
    // Reads back the state set just above. A mixed button was also unchecked, but its sensitivity
    // is no longer enabled, so it takes the other branch and the dual column stays usable.
    if (IsAt(_checkButtonDualValue, ZYNDlgEnable) && _checkButtonDualValue->GetState() == ZYNDlgUncheck) {
      for (ZYNDialog* control : dualColumn) SetState(control, ZYNDlgDisable);
      SetState(_comboDualUnitOrder, ZYNDlgDisable);
      SetState(_comboDualValuePrecision, ZYNDlgDisable);
      SetState(_comboDualValueFormat, ZYNDlgDisable);
    } else {
      for (ZYNDialog* control : dualColumn) SetState(control, ZYNDlgEnable);
      // The dual unit order follows its label and is not enabled on its own; the combos for
      // precision and format have no such condition.
      if (_labelUnitOrder && _labelUnitOrder->IsSetSensitivity()) SetState(_comboDualUnitOrder, ZYNDlgEnable);
      SetState(_comboDualValuePrecision, ZYNDlgEnable);
      SetState(_comboDualValueFormat, ZYNDlgEnable);
    }
  }

  // 12. Kind of the selection.
  bool chamfer = true;
  bool kindsMixed = false;
  bool extended = false;
  const int firstKind = IsLengthOrAngleDim(first.Get());
  const bool angular = firstKind == 1;
  {
    bool nonChamferSeen = false;
    for (Dimension& d : dims) {
      const bool isChamfer = d.Get()->GetDimType() == kChamfer;
      chamfer = chamfer && isChamfer;
      nonChamferSeen = nonChamferSeen || !isChamfer;
      // Kinds are not compared while only chamfers have been met. From the first other dimension
      // on, each one, later chamfers included, is compared with the kind of the first dimension.
      if (nonChamferSeen && IsLengthOrAngleDim(d.Get()) != firstKind) kindsMixed = true;
      // One dimension with the extended interface is enough; once found, the query is not repeated
      // for the rest.
      if (!extended) extended = static_cast<bool>(ZYNIQrlExtendedDimProperties_var(d.Object()));
    }
  }
  _chamferDim = chamfer ? 1 : 0;
  ZYNDialog* const linearRow[] = {_pPushMoreInfoLinear,     _pComboDescriptionMainLinear, _pComboDisplayFactorLinear,
                                  _pComboValueFormatLinear, _pComboValuePrecisionLinear,  _labelValueLinear};
  // The linear row stays only for an angular or mixed selection with at least one extended
  // dimension. Hiding it also switches off the linear reads in steps 14, 15 and 17, which test
  // visibility first.
  if ((!angular && !kindsMixed) || _chamferDim == 1 || !extended)
    for (ZYNDialog* control : linearRow)
      if (control) control->SetVisibility(ZYNDlgHide);

  // Chamfer is tested before mixed kinds because the two branches treat the combos differently.
  // Both skip steps 13 to 15, so no description list or unit order is filled for them, while steps
  // 16 and 17 still run.
  if (_chamferDim == 1) {
    for (ZYNDlgCombo* combo : {_comboDescriptionMain, _comboUnitOrder, _comboValuePrecision, _comboValueFormat})
      DisableFormatComboForChamferDim(combo);
    SetState(_pushMoreInfoMain, ZYNDlgDisable);
    for (ZYNDlgCombo* combo :
         {_comboDescriptionDual, _comboDualUnitOrder, _comboDualValuePrecision, _comboDualValueFormat})
      DisableFormatComboForChamferDim(combo);
    SetState(_pushMoreInfoDual, ZYNDlgDisable);
  } else if (kindsMixed) {
    for (ZYNDialog* control :
         {static_cast<ZYNDialog*>(_labelDescription), static_cast<ZYNDialog*>(_pushMoreInfoMain),
          static_cast<ZYNDialog*>(_comboDescriptionMain), static_cast<ZYNDialog*>(_pushMoreInfoDual),
          static_cast<ZYNDialog*>(_comboDescriptionDual), static_cast<ZYNDialog*>(_labelUnitOrder),
          static_cast<ZYNDialog*>(_comboUnitOrder), static_cast<ZYNDialog*>(_comboDualUnitOrder)})
      SetState(control, ZYNDlgDisable);
    for (ZYNDialog* control : linearRow) SetState(control, ZYNDlgDisable);
  } else {
    // 13. The description lists of the standard, for the kind of the
    // selection, in the order of the names it allows.
    const ZYNListValZYNUnicodeString lengthNames =
        ZYNDrwStdServices::GetStdNumDispDescrList(ZYNDrwStdServices::LengthNumDisp);
    _linearDescriptionNames.RemoveAll();
    _linearFactorCounts.RemoveAll();
    // Format type 1 goes to a length selection and type 2 to an angular one. For an angular
    // selection, type 1 also feeds the linear lists if the name is allowed for lengths. Names and
    // counts are appended in pairs, so their positions must stay in step.
    auto offer = [&](const ZYNUnicodeString& name, int formatType, int factors) {
      if ((!angular && formatType == 1) || (angular && formatType == 2)) {
        _descriptionNames.Append(name);
        _descriptionFactorCounts.Append(factors);
      }
      if (angular && formatType == 1 && lengthNames.Locate(name)) {
        _linearDescriptionNames.Append(name);
        _linearFactorCounts.Append(factors);
      }
    };
    // The height comes from the number the standard reports, held between 0 and 4096, and not from
    // the lines left after filtering.
    auto setHeight = [&](int lines) {
      if (lines < 0) lines = 0;
      if (lines > kMostDescriptions) lines = kMostDescriptions;
      if (_comboDescriptionMain) _comboDescriptionMain->SetVisibleTextHeight(lines);
      if (_comboDescriptionDual) _comboDescriptionDual->SetVisibleTextHeight(lines);
    };
    ZYNBaseUnknown* raw = nullptr;
    const HRESULT found = ZYNDrwStdServices::GetAnnotStdFromEditor(&raw);
    ZYNBaseUnknown_var standard;
    // The handle takes the raw pointer before the result is tested, so a pointer that comes with a
    // failure is held by it as well.
    standard.Attach(raw);
    if (SUCCEEDED(found) && standard) {
      if (ZYNIAnnotationStandard_var older(standard.get()); older) {
        static constexpr const char* kSection = "NUMERICAL_DISPLAY";
        int count = older->GetDescriptionCount(kSection);
        setHeight(count);
        if (count > kMostDescriptions) count = kMostDescriptions;
        for (int i = 1; i <= count; ++i) {
          ZYNDrwDescription* record = older->GetDescriptionAt(kSection, i);
          if (!record) continue;
          // Defaults for a record that lacks the entries: type 3 matches neither branch of offer,
          // so a description without a readable type is not listed.
          int formatType = 3, factors = 0;
          if (const ZYNDrwSTDValue* v = record->GetValue("FTYFOR")) v->AsInteger(formatType);
          if (const ZYNDrwSTDValue* v = record->GetValue("FNBFAC")) v->AsInteger(factors);
          // Both entries must be read before this, as their pointers come from the record. The
          // name is asked of the standard by index and no longer needs it.
          record->Release();
          ZYNUnicodeString name;
          // A description without a name cannot be offered.
          if (SUCCEEDED(older->GetDescriptionName(kSection, i, name))) offer(name, formatType, factors);
        }
      } else if (ZYNIDibStandardContent_var content(standard.get()); content) {
        // The other form of standard hands over complete records, so name, kind and count come
        // from one place. It is tried only when the first interface is not offered.
        ZYNDibStdDescriptionList records;
        content->GetNumericalDisplays(records);
        setHeight(
            static_cast<int>(records.size() > std::size_t(kMostDescriptions) ? kMostDescriptions : records.size()));
        for (const ZYNDibStdDescriptionRecordPtr& record : records)
          if (record) offer(record->name, record->kind, record->fieldCount);
      }
    }
    // What follows works on the gathered names and counts, so the hold on the standard is dropped
    // here.
    standard = nullptr;
    {
      const ZYNListValZYNUnicodeString allowed = ZYNDrwStdServices::GetStdNumDispDescrList(
          angular ? ZYNDrwStdServices::AngleNumDisp : ZYNDrwStdServices::LengthNumDisp);
      // Runs backwards because removing an entry shifts those after it; going forwards would skip
      // the next one. The count at the same position goes too, to keep the two lists parallel.
      for (int i = _descriptionNames.Size(); i >= 1; --i) {
        if (allowed.Locate(_descriptionNames[i])) continue;
        _descriptionNames.RemovePosition(i);
        if (i <= _descriptionFactorCounts.Size()) _descriptionFactorCounts.RemovePosition(i);
      }
      ZYNListValZYNUnicodeString names;
      ZYNRawCollint counts;
      // Rebuilds both lists in the allowed order and drops repeats. Gathered names C, B, A against
      // allowed A, B, D first lose C, then come out as A, B, each with its own count.
      for (const ZYNUnicodeString& name : allowed) {
        const int at = _descriptionNames.Locate(name);
        if (at == 0 || names.Locate(name)) continue;
        names.Append(name);
        counts.Append(at <= _descriptionFactorCounts.Size() ? _descriptionFactorCounts[at] : 0);
      }
      _descriptionNames = names;
      _descriptionFactorCounts = counts;
    }
    for (ZYNDlgCombo* combo : {_comboDescriptionMain, _comboDescriptionDual}) {
      if (!combo) continue;
      combo->ClearLine();
      for (const ZYNUnicodeString& name : _descriptionNames) Append(combo, name);
    }

    // 14. The descriptions shown.
    const auto descriptionName = [](bool dual) {
      return [dual](Dimension& d, ZYNUnicodeString& out) {
        ZYNIDrwDimNumericalFormat* format = d.Format(dual);
        return format && SUCCEEDED(format->GetDescriptionName(out));
      };
    };
    if (_comboDescriptionMain) {
      const auto names =
          Compare<ZYNUnicodeString>(dims, ZYNUnicodeString(), ZYNQrlMissingRead::Repeat, descriptionName(false));
      if (names.agree) {
        // A dimension may carry a description the lists do not offer, so it is added as a last
        // line to make it selectable. It is not added to _descriptionNames, so the unit order step
        // gives it one factor.
        if (!HasLine(_comboDescriptionMain, names.first)) Append(_comboDescriptionMain, names.first);
        _comboDescriptionMain->SetSelect(names.first, 0);
      } else {
        SetState(_comboDescriptionMain, ZYNDlgMixed);
      }
    }
    if (_comboDescriptionDual) {
      const auto names =
          Compare<ZYNUnicodeString>(dims, ZYNUnicodeString(), ZYNQrlMissingRead::Repeat, descriptionName(true));
      if (!names.agree) {
        SetState(_comboDescriptionDual, ZYNDlgMixed);
      } else if (names.first.IsNull()) {
        _comboDescriptionDual->SetSelect(1, 0);
      } else {
        if (!HasLine(_comboDescriptionDual, names.first)) Append(_comboDescriptionDual, names.first);
        _comboDescriptionDual->SetSelect(names.first, 0);
      }
    }
    // The linear value's reads, over the dimensions that offer them: the
    // first one always counts (failing without them), the others replace
    // the result.
    struct LinearReading {
      HRESULT result = E_FAIL;
      bool agree = true;
    };
    // Skips the reads when the row was hidden in step 12 or the combo is not enabled, and rules
    // out a null pointer for the calls inside.
    if (IsAt(_pComboDescriptionMainLinear, ZYNDlgEnable) && IsShown(_pComboDescriptionMainLinear)) {
      _pComboDescriptionMainLinear->ClearLine();
      for (const ZYNUnicodeString& name : _linearDescriptionNames) Append(_pComboDescriptionMainLinear, name);
      _pComboDescriptionMainLinear->SetVisibleTextHeight(_linearDescriptionNames.Size());
      LinearReading reading;
      ZYNUnicodeString firstName;
      if (ZYNIQrlExtendedDimProperties_var ext(first.Object()); ext)
        reading.result = ext->GetLinearDescriptionName(firstName, 1);
      for (int i = 2; i <= n && reading.agree; ++i) {
        ZYNIQrlExtendedDimProperties_var ext(dims[static_cast<std::size_t>(i - 1)].Object());
        if (!ext) continue;
        ZYNUnicodeString name;
        // Overwrites the earlier result, so the last dimension read decides whether the combo is
        // disabled. The loop ends at the first differing name, and the result of that read is the
        // one tested.
        reading.result = ext->GetLinearDescriptionName(name, 1);
        reading.agree = name == firstName;
      }
      if (reading.result != S_OK) {
        SetState(_pComboDescriptionMainLinear, ZYNDlgDisable);
        SetState(_pPushMoreInfoLinear, ZYNDlgDisable);
        SetState(_labelValueLinear, ZYNDlgDisable);
      } else if (reading.agree) {
        _pComboDescriptionMainLinear->SetSelect(firstName, 0);
      } else {
        SetState(_pComboDescriptionMainLinear, ZYNDlgMixed);
      }
    }

    // 15. Unit orders: the line is the description's number of factors
    // less the stored order.
    auto unitOrder = [&](ZYNDlgCombo* combo, bool dual) {
      if (!combo) return;
      struct Order {
        int factors = 1;
        int line = 1;
      };
      // Gives the factor count of the description and the line for the stored order. The first
      // dimension counts even without a format, with order 0 and no name; a later one without a
      // format is left out.
      auto read = [&](Dimension& d, Order& out, bool isFirst) {
        ZYNIDrwDimNumericalFormat* format = d.Format(dual);
        int order = 0;
        ZYNUnicodeString name;
        if (!format || FAILED(format->GetUnitOrder(order))) {
          // Only the first one counts without a part.
          if (!isFirst) return false;
          order = 0;
        } else {
          format->GetDescriptionName(name);
        }
        out.factors = FactorsOf(_descriptionNames, _descriptionFactorCounts, name);
        out.line = out.factors - order;
        return true;
      };
      Order firstOrder;
      read(first, firstOrder, true);
      bool factorsAgree = true, linesAgree = true;
      // Goes on until both comparisons have failed, because a difference in factors weighs more
      // than one in lines and may still turn up after a line has differed.
      for (int i = 2; i <= n && (factorsAgree || linesAgree); ++i) {
        Order o;
        if (!read(dims[static_cast<std::size_t>(i - 1)], o, false)) continue;
        factorsAgree = factorsAgree && o.factors == firstOrder.factors;
        linesAgree = linesAgree && o.line == firstOrder.line;
      }
      // Differing factor counts would need differing lists, so nothing is filled and the combo is
      // disabled. If only the lines differ, the common list is filled and the combo is set to
      // mixed.
      if (!factorsAgree) {
        SetState(combo, ZYNDlgDisable);
        return;
      }
      FillUnitOrder(combo, firstOrder.factors);
      if (linesAgree)
        combo->SetSelect(firstOrder.line, 0);
      else
        SetState(combo, ZYNDlgMixed);
    };
    unitOrder(_comboUnitOrder, false);
    unitOrder(_comboDualUnitOrder, true);
    if (noDualValue) SetState(_comboDualUnitOrder, ZYNDlgDisable);

    if (IsAt(_pComboDisplayFactorLinear, ZYNDlgEnable) && IsShown(_pComboDisplayFactorLinear)) {
      // Returns only the result of the factor read. If the name cannot be found in the linear
      // list, the count falls back to 1 through FactorsOf.
      auto read = [&](ZYNIQrlExtendedDimProperties* ext, int& factor, int& factors) {
        ZYNUnicodeString name;
        ext->GetLinearDescriptionName(name, 1);
        const HRESULT hr = ext->GetLinearDisplayFactor(factor, 1);
        factors = FactorsOf(_linearDescriptionNames, _linearFactorCounts, name);
        return hr;
      };
      int firstFactor = 0, firstFactors = 1;
      HRESULT result = E_FAIL;
      if (ZYNIQrlExtendedDimProperties_var ext(first.Object()); ext)
        result = read(ext.get(), firstFactor, firstFactors);
      bool factorAgree = true, factorsAgree = true;
      for (int i = 2; i <= n && (factorAgree || factorsAgree); ++i) {
        ZYNIQrlExtendedDimProperties_var ext(dims[static_cast<std::size_t>(i - 1)].Object());
        if (!ext) continue;
        int factor = firstFactor, factors = 1;
        result = read(ext.get(), factor, factors);
        factorAgree = factorAgree && factor == firstFactor;
        factorsAgree = factorsAgree && factors == firstFactors;
      }
      // The result is that of the last dimension read, so a failure there disables the combo even
      // if earlier reads agreed.
      if (!factorsAgree || result != S_OK) {
        SetState(_pComboDisplayFactorLinear, ZYNDlgDisable);
      } else {
        FillUnitOrder(_pComboDisplayFactorLinear, firstFactors);
        if (factorAgree)
          _pComboDisplayFactorLinear->SetSelect(firstFactor - 1, 0);
        else
          SetState(_pComboDisplayFactorLinear, ZYNDlgMixed);
      }
    }
  }

  // 16. Display format, then the precision lists it offers.
  const auto displayFormat = [](bool dual) {
    // The dual flag is captured by value because the outer call has ended by the time Compare runs
    // the reader.
    return [dual](Dimension& d, int& out) {
      ZYNIDrwDimNumericalFormat* format = d.Format(dual);
      return format && SUCCEEDED(format->GetDisplayFormat(out));
    };
  };
  if (_comboValueFormat) {
    const auto formats = Compare<int>(dims, 0, ZYNQrlMissingRead::Repeat, displayFormat(false));
    if (formats.agree)
      _comboValueFormat->SetSelect(formats.first - 1, 0);
    else
      SetState(_comboValueFormat, ZYNDlgMixed);
    ComboValueFormat_GetComboSelectNotification(_comboValueFormat, nullptr, nullptr);
  }
  if (_comboDualValueFormat) {
    const auto formats = Compare<int>(dims, 1, ZYNQrlMissingRead::Repeat, displayFormat(true));
    if (formats.agree)
      _comboDualValueFormat->SetSelect(formats.first - 1, 0);
    else
      SetState(_comboDualValueFormat, ZYNDlgMixed);
    // Comes after the selection or the mixed state, so the disabled state is the one left standing
    // when the handler below is called.
    if (noDualValue) SetState(_comboDualValueFormat, ZYNDlgDisable);
    ComboValueFormat_GetComboSelectNotification(_comboDualValueFormat, nullptr, nullptr);
  }

  // 17. Precision.
  const auto precision = [](bool dual) {
    return [dual](Dimension& d, double& out) {
      ZYNIDrwDimNumericalFormat* format = d.Format(dual);
      double p = 0;
      // Read into a local and checked first, so a failed or non-finite precision does not reach
      // the value being compared.
      if (!format || FAILED(format->GetPrecision(p)) || !Finite(p)) return false;
      out = p;
      return true;
    };
  };
  if (_comboValuePrecision) {
    const auto precisions = Compare<double>(dims, 0.0, ZYNQrlMissingRead::Repeat, precision(false));
    // The precision is a number such as 0.001 and not a line index, so it goes through SetField
    // instead of being selected by position.
    if (precisions.agree)
      SetField(_comboValuePrecision, precisions.first);
    else
      SetState(_comboValuePrecision, ZYNDlgMixed);
  }
  if (_comboDualValuePrecision) {
    const auto precisions = Compare<double>(dims, 0.01, ZYNQrlMissingRead::Repeat, precision(true));
    if (precisions.agree)
      SetField(_comboDualValuePrecision, precisions.first);
    else
      SetState(_comboDualValuePrecision, ZYNDlgMixed);
    if (noDualValue) SetState(_comboDualValuePrecision, ZYNDlgDisable);
  }
  if (IsAt(_pComboValuePrecisionLinear, ZYNDlgEnable) && IsShown(_pComboValuePrecisionLinear)) {
    int firstPrecision = 0;
    HRESULT result = E_FAIL;
    if (ZYNIQrlExtendedDimProperties_var ext(first.Object()); ext) result = ext->GetLinearPrecision(firstPrecision, 1);
    bool agree = true;
    for (int i = 2; i <= n && agree; ++i) {
      ZYNIQrlExtendedDimProperties_var ext(dims[static_cast<std::size_t>(i - 1)].Object());
      if (!ext) continue;
      // Starts from the first precision, so a read that leaves it untouched does not count as a
      // difference; its result code can still disable the combo.
      int p = firstPrecision;
      result = ext->GetLinearPrecision(p, 1);
      agree = p == firstPrecision;
    }
    // Unlike the display format, the linear precision is a whole number used directly as the line,
    // with nothing subtracted.
    if (result != S_OK)
      SetState(_pComboValuePrecisionLinear, ZYNDlgDisable);
    else if (agree)
      _pComboValuePrecisionLinear->SetSelect(firstPrecision, 1);
    else
      SetState(_pComboValuePrecisionLinear, ZYNDlgMixed);
  }

  // 18. The fake value ends it.
  InitializeFakeValue(selection);
}
