/*
 * Shows the properties of drawing sheets on one dialog page and reads them back. Build must run
 * first, then SetValues fills the controls and GetValues collects what they hold. A value the
 * sheets do not share is kept as mixed: by an empty text, by two radio buttons both off, or by a
 * sensitivity of ZYNDlgMixed, and user edits end that state. Lengths are millimetres in the values
 * and MKS in the controls. The formats stored by SetValues serve both the format callbacks and the
 * print area presets.
 */
#include "ZYNDrwFrameSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZYNDfsFormatManagementToolbox.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDlgToolsOptionsFrame.h"
#include "ZYNIDibCustomFormat.h"
#include "ZYNIDibFormat.h"
#include "ZYNIDibFormatSource.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwFrameSheet, ZYNDlgFrame::MetaObject())

namespace {
// One name serves twice: as the page's own resource file in GetResourceFile and as the catalog
// that Message reads.
constexpr const char* kCatalog = "ZYNDrwFrameSheet";
constexpr ZYNDlgStyle kPlainFrame = 0x80000;
constexpr int kGridJustification = 30;
constexpr unsigned long kOn = ZYNDlgCheck;
constexpr unsigned long kOff = ZYNDlgUncheck;

ZYNUnicodeString Message(const char* key) { return ZYNMsgCatalog::BuildMessage(kCatalog, key); }

// MKS lengths are metres, so 0.21 from a control becomes 210 here, and ToMKS turns 210 back into
// 0.21. A length that crosses between the values and a control has to pass through one of the two.
double ToMillimetres(double mks) { return ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuMillimetre, mks); }
double ToMKS(double millimetres) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, millimetres); }

// Note the argument order: row and column first, then the span in columns before the span in rows.
// The control is handed back so that it can be created, placed and stored in one expression.
template <class Control>
Control* Place(Control* control, int row, int column, int columns, int rows, int justification = kGridJustification) {
  control->SetGridConstraints(row, column, columns, rows, justification);
  return control;
}

// Turns a pointer to a frame's method into the base command's method type. The cast is valid as
// long as the callback is run on an object that really is a Frame, which holds here because Build
// registers the callbacks on itself.
template <class Frame>
ZYNCommand::Method AsMethod(void (Frame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}
}  // namespace

ZYNDrwFrameSheet::ZYNDrwFrameSheet(ZYNDialog* parent, const ZYNString& name) : ZYNDlgFrame(parent, name, kPlainFrame) {}

ZYNDrwFrameSheet::~ZYNDrwFrameSheet() { ReleasePrintFormats(); }

// The platform's lookup counts levels from the object's own class, so the
// base's answer one level up is its answer at this same level.
ZYNString ZYNDrwFrameSheet::GetResourceFile(int level) const {
  return level <= 0 ? ZYNString(kCatalog) : ZYNDlgFrame::GetResourceFile(level);
}

// Creates the groups from top to bottom and connects their callbacks. An early return leaves the
// later groups without controls and the page without its final attachments, so SetValues and
// GetValues ask HasAllControls before they touch anything.
void ZYNDrwFrameSheet::Build() {
  _nameFrame = new ZYNDlgFrame(this, "NameFrame", kPlainFrame);
  _nameLabel = new ZYNDlgLabel(_nameFrame, "NameLabel", 0);
  _nameEditor = new ZYNDlgEditor(_nameFrame, "NameEditor", 0);
  _nameEditor->SetVisibleTextWidth(32);
  // Label and editor on one line, the editor taking the remaining width.
  _nameFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, _nameLabel, _nameEditor);
  _nameFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, _nameLabel);
  _nameFrame->SetVerticalAttachment(1, ZYNDlgAttachStart, _nameEditor);
  _nameFrame->SetVerticalAttachment(2, ZYNDlgAttachEndStretched, _nameEditor);

  // The scale starts out empty, which GetValues reads as mixed, so a page that was never filled
  // does not report a scale.
  _scaleEditor = new ZYNDfuDlgFractionalEditors(this, "globalScaleEditor", 2);
  if (FAILED(_scaleEditor->SetEmpty())) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }

  _formatFrame = new ZYNDlgToolsOptionsFrame(this, "FormatTOFrame", ZYNUnicodeString(), 1);
  // The controls are children of the options frame inside the group, not of the group itself, so
  // nothing can be built without it.
  ZYNDlgFrame* options = _formatFrame->GetOptionsFrame();
  if (!options) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _formatCombo = Place(new ZYNDlgCombo(options, "FormatCombo", 0x140000), 0, 0, 3, 1);
  _formatCombo->SetVisibleTextWidth(20);
  _formatWidthEdit = Place(new ZYNDlgEditor(options, "FormatWidthEdit", 0x20000), 1, 1, 2, 1);
  _formatHeightEdit = Place(new ZYNDlgEditor(options, "FormatHeightEdit", 0x20000), 2, 1, 2, 1);
  _formatWidthLabel = Place(new ZYNDlgLabel(options, "FormatWidthEditLabel", 0), 1, 0, 1, 1);
  _formatHeightLabel = Place(new ZYNDlgLabel(options, "FormatHeightEditLabel", 0), 2, 0, 1, 1);
  _formatDisplayCheck = Place(new ZYNDlgCheckButton(options, "FormatDisplayCheck", 0), 0, 3, 1, 1);
  _orientationIcon = Place(new ZYNDlgLabel(options, "FormatPortraitLandscapeIcon", 0), 3, 0, 1, 2, 122);
  _orientationIcon->SetIconName("I32_Landscape");
  _orientationFrame = Place(new ZYNDlgFrame(options, "FormatOrientationFrame", 0x80001), 3, 1, 1, 2);
  _portraitRadio = Place(new ZYNDlgRadioButton(_orientationFrame, "FormatPortraitRadio", 0), 0, 0, 1, 1);
  _landscapeRadio = Place(new ZYNDlgRadioButton(_orientationFrame, "FormatLandscapeRadio", 0), 1, 0, 1, 1);
  // FormatInputCB has no object of its own to work on, so the page is passed along as its data
  // pointer.
  _formatCombo->SetCallbackOnInput(&ZYNDrwFrameSheet::FormatInputCB, this);
  // Picking a line and changing the text are separate events: the first shows an existing format
  // through FormatSelectCB, the second goes to CreateCustomFormat, which may add a new one.
  AddAnalyseNotificationCB(_formatCombo, _formatCombo->GetComboSelectNotification(),
                           AsMethod(&ZYNDrwFrameSheet::FormatSelectCB), nullptr);
  AddAnalyseNotificationCB(_formatCombo, _formatCombo->GetComboModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::CreateCustomFormat), nullptr);
  // Width and height share one callback, because orientation and stored size depend on both
  // numbers together.
  AddAnalyseNotificationCB(_formatWidthEdit, _formatWidthEdit->GetEditModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::FormatSizeCB), nullptr);
  AddAnalyseNotificationCB(_formatHeightEdit, _formatHeightEdit->GetEditModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::FormatSizeCB), nullptr);
  AddAnalyseNotificationCB(_formatDisplayCheck, _formatDisplayCheck->GetChkBModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::FormatDisplayCB), nullptr);
  // Only the portrait button is connected. OrientationCB tests whether that button is on and takes
  // landscape otherwise, so the icon depends on portrait being notified when it goes off as well
  // as when it comes on.
  AddAnalyseNotificationCB(_portraitRadio, _portraitRadio->GetRadBModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::OrientationCB), nullptr);

  _projectionFrame = new ZYNDlgToolsOptionsFrame(this, "ProjectionTOFrame", ZYNUnicodeString(), 1);
  options = _projectionFrame->GetOptionsFrame();
  if (!options) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _projectionIcon = Place(new ZYNDlgLabel(options, "ProjectionIcon", 0), 0, 0, 1, 2);
  _projectionIcon->SetIconName("I_WizardISO");
  _firstAngleRadio = Place(new ZYNDlgRadioButton(options, "ProjectionFirstAngleRadio", 0), 0, 1, 1, 1);
  _thirdAngleRadio = Place(new ZYNDlgRadioButton(options, "ProjectionThirdAngleRadio", 0), 1, 1, 1, 1);
  // As with orientation, one button of the pair carries the callback, and ProjectionCB treats
  // "first angle not on" as third angle.
  AddAnalyseNotificationCB(_firstAngleRadio, _firstAngleRadio->GetRadBModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::ProjectionCB), nullptr);

  _generativeFrame = new ZYNDlgToolsOptionsFrame(this, "GenerativeTOFrame", ZYNUnicodeString(), 1);
  options = _generativeFrame->GetOptionsFrame();
  if (!options) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _centerOfGravityRadio = Place(new ZYNDlgRadioButton(options, "GenerativeCenterOfGravityRadio", 0), 0, 0, 1, 1);
  _axisRadio = Place(new ZYNDlgRadioButton(options, "Generative3DAxisRadio", 0), 1, 0, 1, 1);

  _printAreaFrame = new ZYNDlgToolsOptionsFrame(this, "PATOFrame", ZYNUnicodeString(), 1);
  options = _printAreaFrame->GetOptionsFrame();
  if (!options) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // One bound serves all four spinners: positions run from -range to range, while width and height
  // start at 0 and so cannot be made negative with the spinner.
  const double range = ZYNDibTolerances().GetTolerance(0);
  _printAreaCheck = Place(new ZYNDlgCheckButton(options, "PAActivationCheck", 0), 0, 0, 1, 1);
  // The spinner and label fields are references to the page's own member pointers. Assigning
  // through them in the loop below therefore sets the members, even though the rows themselves are
  // const.
  struct SpinnerRow {
    ZYNDlgSpinner*& spinner;
    const char* name;
    ZYNDlgLabel*& label;
    const char* labelName;
    double minimum;
    int row, column;
  };
  const SpinnerRow spinners[] = {
      {_printAreaXSpinner, "PAXPosSpinner", _printAreaXLabel, "DfPAXPos", -range, 1, 1},
      {_printAreaYSpinner, "PAYPosSpinner", _printAreaYLabel, "DfPAYPos", -range, 1, 2},
      {_printAreaWidthSpinner, "PAWidthSpinner", _printAreaWidthLabel, "DfPAWidth", 0.0, 3, 1},
      {_printAreaHeightSpinner, "PAHeigthSpinner", _printAreaHeightLabel, "DfPAHeigth", 0.0, 3, 2},
  };
  for (const SpinnerRow& s : spinners) {
    s.spinner = Place(new ZYNDlgSpinner(options, s.name, 0x60000), s.row, s.column, 1, 1);
    // A label sits one row above its spinner in the same column: the X spinner is in row 1 with
    // its label in row 0, the width spinner in row 3 with its label in row 2. A spinner row must
    // therefore be at least 1.
    s.label = Place(new ZYNDlgLabel(options, s.labelName, 0), s.row - 1, s.column, 1, 1);
    ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(s.spinner, 1.0, true, 3, 1);
    ZYNDfuFrameToolbox::SetLengthMinMaxStep(s.spinner, s.minimum, range, 1.0, 1.0, true, 0);
    s.spinner->SetVisibleTextWidth(8);
    AddAnalyseNotificationCB(s.spinner, s.spinner->GetSpinnerModifyNotification(),
                             AsMethod(&ZYNDrwFrameSheet::PrintAreaSpinnerCB), nullptr);
  }
  _printFormatCombo = Place(new ZYNDlgCombo(options, "fmtCombo", 0x40000), 4, 1, 2, 1);
  _printFormatCombo->SetVisibleTextWidth(20);
  AddAnalyseNotificationCB(_printAreaCheck, _printAreaCheck->GetChkBModifyNotification(),
                           AsMethod(&ZYNDrwFrameSheet::PrintAreaActivationCB), nullptr);
  AddAnalyseNotificationCB(_printFormatCombo, _printFormatCombo->GetComboSelectNotification(),
                           AsMethod(&ZYNDrwFrameSheet::PrintFormatSelectCB), nullptr);

  // The groups stack from top to bottom, each on the page's left border.
  SetVerticalAttachment(0, ZYNDlgAttachStart, _nameFrame, _scaleEditor, _formatFrame, _projectionFrame,
                        _generativeFrame, _printAreaFrame);
  SetHorizontalAttachment(0, ZYNDlgAttachStart, _nameFrame, _scaleEditor, _formatFrame, _projectionFrame,
                          _generativeFrame, _printAreaFrame);
}

// Covers the controls that SetValues, GetValues and the callbacks use through their pointers.
// Controls that are just created and placed, such as the size labels, are left out. A control
// newly used outside Build belongs in this list.
bool ZYNDrwFrameSheet::HasAllControls() const {
  const ZYNDialog* controls[] = {_nameFrame,
                                 _nameLabel,
                                 _nameEditor,
                                 _scaleEditor,
                                 _formatFrame,
                                 _formatCombo,
                                 _formatWidthEdit,
                                 _formatHeightEdit,
                                 _formatDisplayCheck,
                                 _orientationIcon,
                                 _portraitRadio,
                                 _landscapeRadio,
                                 _projectionFrame,
                                 _projectionIcon,
                                 _firstAngleRadio,
                                 _thirdAngleRadio,
                                 _generativeFrame,
                                 _centerOfGravityRadio,
                                 _axisRadio,
                                 _printAreaFrame,
                                 _printAreaCheck,
                                 _printAreaXSpinner,
                                 _printAreaYSpinner,
                                 _printAreaWidthSpinner,
                                 _printAreaHeightSpinner,
                                 _printFormatCombo};
  return std::all_of(std::begin(controls), std::end(controls), [](const ZYNDialog* c) { return c != nullptr; });
}

// Any visibility other than ZYNDlgHide counts as shown. Hiding also takes the group out of the
// vertical stack, and showing puts it back at its own place in the order.
void ZYNDrwFrameSheet::ShowGroup(ZYNDialog* group, int visibility) {
  if (visibility == ZYNDlgHide) {
    RemoveAttachment(group);
    group->SetVisibility(ZYNDlgHide);
    return;
  }
  // A group already on the page keeps its attachment. Going on would insert it into the stack a
  // second time.
  if (group->GetVisibility() != ZYNDlgHide) return;
  // Back after the nearest group above it that is on the page.
  ZYNDialog* const order[] = {_nameFrame,       _scaleEditor,     _formatFrame,
                              _projectionFrame, _generativeFrame, _printAreaFrame};
  // Stays null when no group above is visible, which tells the insertion that this group has
  // nothing to follow. If the format group is hidden and the scale is shown, the projection group
  // goes after the scale. The order array must match the stacking order in Build.
  ZYNDialog* previous = nullptr;
  for (ZYNDialog* g : order) {
    if (g == group) break;
    if (g->GetVisibility() != ZYNDlgHide) previous = g;
  }
  InsertAttachmentAfter(previous, group);
  group->SetVisibility(ZYNDlgShow);
}

// Fills the groups one after another and skips the contents of a hidden one. If the format's name
// cannot be read, the method leaves at once, with the groups before it already changed and the
// print area not yet filled.
HRESULT ZYNDrwFrameSheet::SetValues(const ZYNDrwSheetEditorValues& v) {
  if (!HasAllControls()) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ShowGroup(_nameFrame, v._nameVisibility);
  if (v._nameVisibility != ZYNDlgHide) {
    _nameLabel->SetTitle(v._nameLabel);
    // A mixed name is shown as empty text, and GetValues turns empty text back into mixed, so an
    // untouched field does not give all the sheets one name.
    _nameEditor->SetText(v._nameState != ZYNDlgMixed ? v._name : ZYNUnicodeString(), 0);
  }

  ShowGroup(_scaleEditor, v._scaleVisibility);
  if (v._scaleVisibility != ZYNDlgHide) {
    if (v._scaleState == ZYNDlgMixed)
      _scaleEditor->SetEmpty();
    else
      _scaleEditor->SetCurrentValue(v._scale, 0);
    // A scale that no sheet gave is shown, and read back, as read-only.
    _scaleEditor->SetSensitivity(v._scaleState == ZYNDlgDisable ? ZYNDlgDisable : ZYNDlgEnable);
  }

  ShowGroup(_generativeFrame, v._generativeVisibility);
  if (v._generativeVisibility != ZYNDlgHide) {
    // Both buttons off stands for mixed, which GetValues recognises by finding neither of them on.
    // Otherwise 1 selects the axis and any other number the center of gravity.
    if (v._generativeState == ZYNDlgMixed) {
      _centerOfGravityRadio->SetState(kOff, 0);
      _axisRadio->SetState(kOff, 0);
    } else {
      (v._generativePositioning == 1 ? _axisRadio : _centerOfGravityRadio)->SetState(kOn, 0);
    }
  }

  ShowGroup(_projectionFrame, v._projectionVisibility);
  if (v._projectionVisibility != ZYNDlgHide) {
    // Mixed turns both buttons off and leaves the icon as it was. Method 1 is third angle with the
    // ANSI icon, and any other number is first angle with the ISO icon.
    if (v._projectionState == ZYNDlgMixed) {
      _firstAngleRadio->SetState(kOff, 1);
      _thirdAngleRadio->SetState(kOff, 1);
    } else if (v._projectionMethod == 1) {
      _thirdAngleRadio->SetState(kOn, 0);
      _projectionIcon->SetIconName("I_WizardANSI");
    } else {
      _firstAngleRadio->SetState(kOn, 0);
      _projectionIcon->SetIconName("I_WizardISO");
    }
  }

  ShowGroup(_formatFrame, v._formatVisibility);
  if (v._formatVisibility != ZYNDlgHide) {
    // The formats, their source and the permission are kept because the callbacks need them long
    // after this call, to find a format by name or to create one.
    _formats = v._formats;
    _formatSource = v._formatSource;
    _customFormatAllowed = v._customFormatAllowed;
    // Works on the _formats stored just above, and the print area part further down fills its
    // combo from the result, so this call has to stay between the two.
    BuildPrintFormatList();
    FillFormatCombo();
    // Clears a mixed mark left by an earlier call. GetValues reads this sensitivity as the state
    // of the format, so an old mark would hide the new selection.
    _formatCombo->SetSensitivity(ZYNDlgEnable);
    if (ZYNIDibFormat_var format = v._format.get()) {
      ZYNUnicodeString name;
      if (FAILED(format->GetName(name))) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
      _formatCombo->SetSelect(name, 0);
    }
    // A selection below 0 means that the name was not found in the combo. The check comes first
    // because UpdateOrientationChoice needs a selected line to find the format and its orientation
    // mode.
    if (v._formatState != ZYNDlgMixed && _formats.Size() >= 1 && _formatCombo->GetSelect() >= 0) {
      UpdateOrientationChoice();
    } else {
      // The sheets' format is not among those offered: shown, and read back,
      // as mixed.
      if (v._formatState != ZYNDlgMixed && _formats.Size() >= 1) ZYNQRL_ASSERT_FALSE();
      _formatCombo->SetSensitivity(ZYNDlgMixed);
    }

    // The sensitivity doubles as storage for the state: GetValues reads it back, and
    // FormatDisplayCB replaces a mixed one when the user clicks.
    _formatDisplayCheck->SetSensitivity(v._formatDisplayState);
    if (v._formatDisplayState != ZYNDlgMixed) _formatDisplayCheck->SetState(v._formatDisplay ? kOn : kOff, 0);

    // Has to follow UpdateOrientationChoice, which turns on the format's preferred button. For a
    // mode 0 format that is landscape, so a sheet with orientation 0 gets its portrait button back
    // only because this step comes later.
    if (v._orientationState == ZYNDlgMixed) {
      _portraitRadio->SetState(kOff, 0);
      _landscapeRadio->SetState(kOff, 0);
    } else if (v._orientation == 1) {
      _landscapeRadio->SetState(kOn, 0);
      _orientationIcon->SetIconName("I32_Landscape");
    } else {
      _portraitRadio->SetState(kOn, 0);
      _orientationIcon->SetIconName("I32_Portrait");
    }

    _formatWidthEdit->SetSensitivity(v._formatWidthState);
    _formatHeightEdit->SetSensitivity(v._formatHeightState);
    if (v._formatWidthState != ZYNDlgMixed)
      ShowFormatSize(_formatWidthEdit, v._formatWidth);
    else
      _formatWidthEdit->SetText(ZYNUnicodeString(), 0);
    if (v._formatHeightState != ZYNDlgMixed)
      ShowFormatSize(_formatHeightEdit, v._formatHeight);
    else
      _formatHeightEdit->SetText(ZYNUnicodeString(), 0);
    // Only a custom format can be given another size. For a standard one, or when there is no
    // format, both fields end up disabled, though the size shown in them stays readable.
    ZYNIDibCustomFormat_var custom = v._format.get();
    int sizeSensitivity = custom ? v._formatWidthState : ZYNDlgDisable;
    _formatWidthEdit->SetSensitivity(sizeSensitivity);
    _formatHeightEdit->SetSensitivity(sizeSensitivity);
  }

  ShowGroup(_printAreaFrame, v._printAreaVisibility);
  if (v._printAreaVisibility != ZYNDlgHide) {
    FillPrintFormatCombo();
    struct Row {
      ZYNDlgSpinner* spinner;
      int state;
      double value;
    };
    const Row rows[] = {{_printAreaXSpinner, v._printAreaXState, v._printAreaX},
                        {_printAreaYSpinner, v._printAreaYState, v._printAreaY},
                        {_printAreaWidthSpinner, v._printAreaWidthState, v._printAreaWidth},
                        {_printAreaHeightSpinner, v._printAreaHeightState, v._printAreaHeight}};
    for (const Row& r : rows) {
      r.spinner->SetSensitivity(r.state);
      // A mixed spinner is not given a value and keeps the number from before. That number is not
      // reported, since GetValues skips values whose state is mixed.
      if (r.state != ZYNDlgMixed) r.spinner->SetValue(ToMKS(r.value), 1);
    }
    // Copied after the loop, so that a PrintAreaSpinnerCB run set off by SetValue cannot leave its
    // ZYNDlgEnable in place of the given state, and before the activation call below, which reads
    // these states.
    for (int i = 0; i < 4; ++i) _printAreaStates[i] = rows[i].state;
    _printAreaCheck->SetSensitivity(v._printAreaActivationState);
    if (v._printAreaActivationState != ZYNDlgMixed) _printAreaCheck->SetState(v._printAreaActive ? kOn : kOff, 1);
    // Called directly to bring the spinners and the combo in line with the check button. The null
    // sender matters: with the check button as sender, the call would enable it and wipe out a
    // mixed activation.
    PrintAreaActivationCB(nullptr, nullptr, nullptr);
  }
  return S_OK;
}

// Visibility is reported for all six groups, but a hidden group leaves its other values in v
// untouched. The name and the radio pairs write their state only when it is mixed, so otherwise
// the state the caller passed in stands.
HRESULT ZYNDrwFrameSheet::GetValues(ZYNDrwSheetEditorValues& v) {
  if (!HasAllControls()) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  v._nameVisibility = _nameFrame->GetVisibility();
  v._scaleVisibility = _scaleEditor->GetVisibility();
  v._generativeVisibility = _generativeFrame->GetVisibility();
  v._projectionVisibility = _projectionFrame->GetVisibility();
  v._printAreaVisibility = _printAreaFrame->GetVisibility();
  v._formatVisibility = _formatFrame->GetVisibility();

  if (v._nameVisibility != ZYNDlgHide) {
    v._name = _nameEditor->GetText();
    if (v._name.IsNull()) v._nameState = ZYNDlgMixed;
  }

  if (v._scaleVisibility != ZYNDlgHide) {
    // Sensitivity is tested before emptiness, so a read-only scale is reported as disabled
    // whatever its text, and its value is not read.
    if (_scaleEditor->GetSensitivity() == ZYNDlgDisable) {
      v._scaleState = ZYNDlgDisable;
    } else if (_scaleEditor->IsEmpty()) {
      v._scaleState = ZYNDlgMixed;
    } else {
      v._scaleState = ZYNDlgEnable;
      // A text that is no scale reads as not a number, which no range holds.
      if (FAILED(_scaleEditor->GetCurrentValue(v._scale))) {
        ZYNQRL_ASSERT_FALSE();
        v._scale = std::numeric_limits<double>::quiet_NaN();
      }
    }
  }

  // Handles both two-button groups with the same rule. The state and value fields are references
  // into v, so writing to them fills the caller's structure directly.
  struct Pair {
    ZYNDialog* group;
    ZYNDlgRadioButton* zero;
    ZYNDlgRadioButton* one;
    int& state;
    int& value;
  };
  const Pair pairs[] = {
      {_projectionFrame, _firstAngleRadio, _thirdAngleRadio, v._projectionState, v._projectionMethod},
      {_generativeFrame, _centerOfGravityRadio, _axisRadio, v._generativeState, v._generativePositioning}};
  for (const Pair& p : pairs) {
    if (p.group->GetVisibility() == ZYNDlgHide) continue;
    // Neither button on means mixed and leaves the value alone. Otherwise third angle, or the
    // axis, gives 1 and the other button gives 0.
    if (p.zero->GetState() != kOn && p.one->GetState() != kOn)
      p.state = ZYNDlgMixed;
    else
      p.value = p.zero->GetState() == kOn ? 0 : 1;
  }

  if (v._formatVisibility != ZYNDlgHide) {
    // The combo's sensitivity says whether there is a format to report. It stays ZYNDlgMixed from
    // SetValues until the user picks a format or edits the size of a custom one.
    v._formatState = _formatCombo->GetSensitivity();
    if (v._formatState != ZYNDlgMixed) {
      // A format that cannot be read back is left alone, the rest is written.
      ZYNUnicodeString name;
      ZYNBaseUnknown_var format;
      if (!SelectedFormatName(name)) {
        v._formatState = ZYNDlgMixed;
      } else if (!(format = FindFormatByName(name))) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        v._formatState = ZYNDlgMixed;
      } else {
        v._format = format;
      }
    }
    // Orientation is read even when the format is mixed, so it can be applied to sheets of
    // different formats. Width and height are not read back here, because FormatSizeCB has already
    // put them into the custom format itself.
    if (_portraitRadio->GetState() != kOn && _landscapeRadio->GetState() != kOn)
      v._orientationState = ZYNDlgMixed;
    else
      v._orientation = _portraitRadio->GetState() == kOn ? 0 : 1;
    v._formatDisplayState = _formatDisplayCheck->GetSensitivity();
    if (v._formatDisplayState != ZYNDlgMixed) v._formatDisplay = _formatDisplayCheck->GetState() == kOn;
  }

  if (v._printAreaVisibility != ZYNDlgHide) {
    v._printAreaActivationState = _printAreaCheck->GetSensitivity();
    if (v._printAreaActivationState != ZYNDlgMixed) v._printAreaActive = _printAreaCheck->GetState() == kOn;
    struct Row {
      int& state;
      double& value;
      int framed;
      ZYNDlgSpinner* spinner;
    };
    const Row rows[] = {{v._printAreaXState, v._printAreaX, _printAreaStates[0], _printAreaXSpinner},
                        {v._printAreaYState, v._printAreaY, _printAreaStates[1], _printAreaYSpinner},
                        {v._printAreaWidthState, v._printAreaWidth, _printAreaStates[2], _printAreaWidthSpinner},
                        {v._printAreaHeightState, v._printAreaHeight, _printAreaStates[3], _printAreaHeightSpinner}};
    for (const Row& r : rows) {
      // The state comes from _printAreaStates and not from the spinner. An inactive print area
      // disables all four spinners, so their sensitivity no longer tells which values were mixed.
      r.state = r.framed;
      // The spinner holds MKS: 0.297 is returned as 297.
      if (r.state != ZYNDlgMixed) r.value = ToMillimetres(r.spinner->GetValue());
    }
  }
  // A scale or format that could not be read does not make the call fail. The first is passed on
  // as not a number, the second as mixed.
  return S_OK;
}

// Where custom formats are not allowed, typed text is replaced at once by the last name that
// FormatSelectCB or CreateCustomFormat accepted. The data pointer is the page given in Build.
int ZYNDrwFrameSheet::FormatInputCB(const ZYNUnicodeString&, void* frame) {
  auto* self = static_cast<ZYNDrwFrameSheet*>(frame);
  if (self && !self->_customFormatAllowed) self->_formatCombo->SetSelect(self->_currentFormatName, 1);
  return 1;
}

// Takes a name typed into the combo and makes a format of it, using the size now in the two
// fields. A refused name puts the last accepted one back, while the later failures leave the typed
// text as it is.
void ZYNDrwFrameSheet::CreateCustomFormat(ZYNCommand*, ZYNNotification*, void*) {
  ZYNUnicodeString name;
  _formatCombo->GetField(name);
  // A typed name is taken only where custom formats are allowed.
  if (!_customFormatAllowed) {
    _formatCombo->SetSelect(_currentFormatName, 1);
    return;
  }
  if (!ZYNDfsFormatManagementToolbox::IsNameValidForCustomFormat(name, nullptr)) {
    auto* box = new ZYNDlgNotify(this, "formatNameErrorNotif", 0x8000200);
    box->DisplayBlocked(Message("InvalidFormatNameMessage"), Message("InvalidFormatNameTitle"));
    // The box is a child of this page and is destroyed later on request, not deleted here in the
    // middle of a callback.
    box->RequestDelayedDestruction();
    _formatCombo->SetSelect(_currentFormatName, 1);
    return;
  }
  // Both conditions are checked before leaving, so a missing source and an empty name are each
  // reported by their own assertion.
  bool ready = true;
  if (!_formatSource) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    ready = false;
  }
  if (name.IsNull()) {
    ZYNQRL_ASSERT_FALSE();
    ready = false;
  }
  if (!ready) return;
  ZYNIDibFormatSource_var source = ZYNQRL_QUERY(ZYNIDibFormatSource, _formatSource.get());
  if (!source) return;
  double width = 0, height = 0;
  // The size is read before the format is created, so fields that hold no number leave no
  // half-made format behind in the source.
  if (!ReadFormatSize(width, height)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNBaseUnknown* created = nullptr;
  // Success is judged by the pointer that comes back. Attach takes over its reference without
  // adding another, and the handle releases it later.
  source->CreateCustomFormat(name, created, 0);
  ZYNBaseUnknown_var format;
  format.Attach(created);
  if (!format) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  // The larger number is always stored first: fields of 210 and 297 give SetSize(297, 210).
  // Whether the sheet stands upright is kept apart, in the orientation buttons.
  if (ZYNIDibCustomFormat_var custom = ZYNQRL_QUERY(ZYNIDibCustomFormat, format.get()))
    custom->SetSize(std::max(width, height), std::min(width, height));
  // The format joins the list before its name is selected, because the callbacks find a selected
  // format by searching _formats.
  _formats.Append(format);
  _formatCombo->SetLine(name);
  _formatCombo->SetSelect(name, 0);
  _formatWidthEdit->SetSensitivity(ZYNDlgEnable);
  _formatHeightEdit->SetSensitivity(ZYNDlgEnable);
  _currentFormatName = name;
}

// Brings the rest of the group in line with the selected format: orientation buttons, size fields
// and their sensitivity. The name becomes the one to fall back on only at the end, so a format
// whose size cannot be read is not remembered.
void ZYNDrwFrameSheet::FormatSelectCB(ZYNCommand* sender, ZYNNotification*, void*) {
  // A choice made in the combo ends the mixed state, and from then on GetValues reports the
  // selected format.
  if (sender == _formatCombo) _formatCombo->SetSensitivity(ZYNDlgEnable);
  UpdateOrientationChoice();
  ZYNUnicodeString name;
  if (!SelectedFormatName(name)) return;
  ZYNIDibFormat_var format = FindFormatByName(name).get();
  if (!format) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  double width = 0, height = 0;
  if (FAILED(format->GetSize(width, height))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Converting the handle asks the format for its custom interface. A null result marks a standard
  // format, whose size is shown but cannot be edited.
  ZYNIDibCustomFormat_var custom = format.get();
  int sensitivity = custom ? ZYNDlgEnable : ZYNDlgDisable;
  _formatWidthEdit->SetSensitivity(sensitivity);
  _formatHeightEdit->SetSensitivity(sensitivity);
  ShowFormatSize(_formatWidthEdit, width);
  ShowFormatSize(_formatHeightEdit, height);
  _currentFormatName = name;
}

// Carries an edited size over to the orientation buttons and into the custom format itself. With
// 210 by 297 portrait comes on and the format receives 297 and 210. Equal sides count as
// landscape.
void ZYNDrwFrameSheet::FormatSizeCB(ZYNCommand*, ZYNNotification*, void*) {
  double width = 0, height = 0;
  // Text that is not a finite number changes neither the orientation nor the format.
  if (!ReadFormatSize(width, height)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  (height > width ? _portraitRadio : _landscapeRadio)->SetState(kOn, 1);
  ZYNUnicodeString name;
  if (!SelectedFormatName(name)) return;
  ZYNIDibCustomFormat_var custom = FindFormatByName(name).get();
  if (!custom) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  custom->SetSize(std::max(width, height), std::min(width, height));
  // The size now belongs to one definite format, so the selection no longer counts as mixed and
  // GetValues will return it.
  _formatCombo->SetSensitivity(ZYNDlgEnable);
}

void ZYNDrwFrameSheet::FormatDisplayCB(ZYNCommand*, ZYNNotification*, void*) {
  // After a click the check button holds a definite answer, so GetValues may read its state again.
  _formatDisplayCheck->SetSensitivity(ZYNDlgEnable);
}

void ZYNDrwFrameSheet::OrientationCB(ZYNCommand*, ZYNNotification*, void*) {
  // With both buttons off, as for mixed, this gives the landscape icon.
  _orientationIcon->SetIconName(_portraitRadio->GetState() == kOn ? "I32_Portrait" : "I32_Landscape");
}

void ZYNDrwFrameSheet::ProjectionCB(ZYNCommand*, ZYNNotification*, void*) {
  _projectionIcon->SetIconName(_firstAngleRadio->GetState() == kOn ? "I_WizardISO" : "I_WizardANSI");
}

// Serves both as the check button's callback and as the last step of SetValues. Only a real click,
// recognised by the sender, ends a mixed activation.
void ZYNDrwFrameSheet::PrintAreaActivationCB(ZYNCommand* sender, ZYNNotification*, void*) {
  if (sender == _printAreaCheck) _printAreaCheck->SetSensitivity(ZYNDlgEnable);
  bool active = _printAreaCheck->GetState() == kOn;
  _printFormatCombo->SetSensitivity(active ? ZYNDlgEnable : ZYNDlgDisable);
  ZYNDlgSpinner* const spinners[] = {_printAreaXSpinner, _printAreaYSpinner, _printAreaWidthSpinner,
                                     _printAreaHeightSpinner};
  for (int i = 0; i < 4; ++i) SetPrintAreaSpinnerSensitivity(spinners[i], _printAreaStates[i], active);
}

void ZYNDrwFrameSheet::PrintAreaSpinnerCB(ZYNCommand* sender, ZYNNotification*, void*) {
  auto* spinner = sender ? ZYNSysDynamicCast<ZYNDlgSpinner>(sender) : nullptr;
  if (!spinner) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The order X, Y, width, height is shared with _printAreaStates and with the row tables in
  // SetValues and GetValues. Changing it in one place would attach states to the wrong spinners.
  ZYNDlgSpinner* const spinners[] = {_printAreaXSpinner, _printAreaYSpinner, _printAreaWidthSpinner,
                                     _printAreaHeightSpinner};
  // Only the edited value stops being mixed. The other three keep their states, so sheets that
  // differ there are not made equal.
  for (int i = 0; i < 4; ++i)
    if (spinners[i] == spinner) _printAreaStates[i] = ZYNDlgEnable;
}

// Copies a preset's size into the width and height spinners. The X and Y position is left as it
// is.
void ZYNDrwFrameSheet::PrintFormatSelectCB(ZYNCommand*, ZYNNotification*, void*) {
  int line = _printFormatCombo->GetSelect();
  if (line == 0) return;
  // Lines count from 0, the prompt first: a preset is 1 to count - 1.
  if (line < 1 || line >= _printFormatCombo->GetLineCount()) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // These numbers are used when the line has no text or no preset bears its name.
  double width = 100.0, height = 100.0;
  ZYNUnicodeString text;
  _printFormatCombo->GetLine(line, text);
  if (text.IsNull()) {
    ZYNQRL_ASSERT_FALSE();
  } else {
    for (const ZYNDrwPrintSheetFormat* preset : _printFormats)
      if (preset && preset->_name == text) {
        width = preset->_width;
        height = preset->_height;
        break;
      }
  }
  _printAreaWidthSpinner->SetValue(ToMKS(width), 1);
  _printAreaHeightSpinner->SetValue(ToMKS(height), 1);
  // Going back to the prompt lets the user pick the same preset again after changing the spinners
  // by hand.
  _printFormatCombo->SetSelect(0, 0);
}

// A mixed value stays marked as mixed only if the check button itself is not mixed. In the other
// cases the spinner simply follows the activation.
void ZYNDrwFrameSheet::SetPrintAreaSpinnerSensitivity(ZYNDlgSpinner* spinner, int state, bool active) {
  if (state == ZYNDlgMixed && _printAreaCheck->GetSensitivity() != ZYNDlgMixed) {
    if (active) {
      spinner->SetSensitivity(ZYNDlgMixed);
    } else {
      // The last call decides the outcome, which is a disabled spinner, so the order must be kept.
      // The mixed state is not lost to GetValues, which takes it from _printAreaStates.
      spinner->SetSensitivity(ZYNDlgEnable);
      spinner->SetSensitivity(ZYNDlgMixed);
      spinner->SetSensitivity(ZYNDlgDisable);
    }
    return;
  }
  spinner->SetSensitivity(active ? ZYNDlgEnable : ZYNDlgDisable);
}

// Limits the orientation buttons to what the selected format offers and turns on its preferred
// one. SetValues then puts the sheets' own orientation on top, whereas after a choice in the combo
// the preferred one stays.
void ZYNDrwFrameSheet::UpdateOrientationChoice() {
  ZYNUnicodeString name;
  if (!SelectedFormatName(name)) return;
  ZYNIDibFormat_var format = FindFormatByName(name).get();
  if (!format) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  int mode = 0;
  if (FAILED(format->GetOrientationMode(mode))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  if (mode < 0) {
    // Not a mode the platform defines: both orientations, as mode 0.
    ZYNQRL_ASSERT_FALSE();
    mode = 0;
  }
  // Mode 0 enables both buttons and picks landscape, mode 1 enables both and picks portrait. Mode
  // 2 leaves only portrait, and 3 or more leaves only landscape.
  _portraitRadio->SetSensitivity(mode >= 3 ? ZYNDlgDisable : ZYNDlgEnable);
  _landscapeRadio->SetSensitivity(mode == 2 ? ZYNDlgDisable : ZYNDlgEnable);
  (mode == 1 || mode == 2 ? _portraitRadio : _landscapeRadio)->SetState(kOn, 1);
}

// Searches the stored formats and returns the first whose name matches, so with duplicate names
// the later ones cannot be reached. An empty name or no match gives null, which callers must
// check.
ZYNBaseUnknown_var ZYNDrwFrameSheet::FindFormatByName(const ZYNUnicodeString& name) {
  if (name.IsNull()) {
    ZYNQRL_ASSERT_FALSE();
    return nullptr;
  }
  for (const ZYNBaseUnknown_var& member : _formats) {
    ZYNIDibFormat_var format = member.get();
    if (!format) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNUnicodeString formatName;
    // A format that fails to give its name is passed over, and the search goes on with the next.
    if (SUCCEEDED(format->GetName(formatName)) && formatName == name) return member;
  }
  ZYNQRL_ASSERT_POINTER();
  return nullptr;
}

void ZYNDrwFrameSheet::FillFormatCombo() {
  // Old lines go first, as SetValues can run more than once and would otherwise repeat the names.
  _formatCombo->ClearLine();
  for (const ZYNBaseUnknown_var& member : _formats) {
    ZYNIDibFormat_var format = ZYNQRL_QUERY(ZYNIDibFormat, member.get());
    // Formats without the interface or without a name get no line, so a line number is not an
    // index into _formats. That is why the page works from the selected name.
    if (!format) continue;
    ZYNUnicodeString name;
    if (FAILED(format->GetName(name)) || name.IsNull()) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    _formatCombo->SetLine(name);
  }
}

// The list is emptied by the swap before a preset is released, so the member never holds pointers
// to presets already given up. Calling this again finds nothing left to do.
void ZYNDrwFrameSheet::ReleasePrintFormats() {
  std::vector<ZYNDrwPrintSheetFormat*> presets;
  presets.swap(_printFormats);
  for (ZYNDrwPrintSheetFormat* preset : presets)
    if (preset) preset->Release();
}

// Derives one or two presets from each usable format. The list owns the reference that comes with
// new, and ReleasePrintFormats gives it back, both here before rebuilding and in the destructor.
void ZYNDrwFrameSheet::BuildPrintFormatList() {
  ReleasePrintFormats();
  for (const ZYNBaseUnknown_var& member : _formats) {
    ZYNIDibFormat_var format = ZYNQRL_QUERY(ZYNIDibFormat, member.get());
    if (!format) continue;
    // Without a mode there is no telling which orientations to offer, so such a format gives no
    // preset at all.
    int mode = 0;
    if (FAILED(format->GetOrientationMode(mode))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYNUnicodeString name;
    if (FAILED(format->GetName(name))) ZYNQRL_ASSERT_FALSE();
    double width = 100.0, height = 100.0;
    bool sized = SUCCEEDED(format->GetSize(width, height));
    if (!sized) ZYNQRL_ASSERT_FALSE();
    // Adds a preset even when the name or size is missing. Without a name it gets no line in the
    // combo, and without a size it keeps the values it was constructed with.
    auto add = [&](const char* key, double presetWidth, double presetHeight) {
      auto* preset = new ZYNDrwPrintSheetFormat();
      if (!name.IsNull()) preset->_name = name + Message(key);
      if (sized) {
        preset->_width = presetWidth;
        preset->_height = presetHeight;
      }
      _printFormats.push_back(preset);
    };
    // Modes 3 and above offer landscape only, 2 portrait only.
    if (mode < 3) add("Portrait", std::min(width, height), std::max(width, height));
    // A 210 by 297 format of mode 0 gives portrait 210 by 297 and landscape 297 by 210. Mode 2
    // gives just the first of these and mode 3 just the second. A negative mode gives both.
    if (mode != 2) add("Landscape", std::max(width, height), std::min(width, height));
  }
}

void ZYNDrwFrameSheet::FillPrintFormatCombo() {
  _printFormatCombo->ClearLine();
  _printFormatCombo->SetLine(Message("SelectFormat"));
  for (const ZYNDrwPrintSheetFormat* preset : _printFormats) {
    if (!preset) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (preset->_name.IsNull()) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    _printFormatCombo->SetLine(preset->_name);
  }
}

// Returns false and leaves name untouched when no valid line is selected. The upper bound is the
// line count itself, so with 5 lines the valid numbers are 0 to 4.
bool ZYNDrwFrameSheet::SelectedFormatName(ZYNUnicodeString& name) const {
  int line = _formatCombo->GetSelect();
  if (line < 0 || line >= _formatCombo->GetLineCount()) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  _formatCombo->GetLine(line, name);
  return true;
}

bool ZYNDrwFrameSheet::ReadFormatSize(double& width, double& height) const {
  // Both numbers are read into locals first, so width and height change together or, if either
  // text is bad, not at all.
  double w = 0, h = 0;
  if (!_formatWidthEdit->GetText().ConvertToNum(&w) || !_formatHeightEdit->GetText().ConvertToNum(&h) ||
      !std::isfinite(w) || !std::isfinite(h))
    return false;
  // The number read from a field is taken as MKS, so 0.21 gives 210.
  width = ToMillimetres(w);
  height = ToMillimetres(h);
  return true;
}

// Takes millimetres and hands the editor MKS, the reverse of ReadFormatSize: 297 is passed on as
// 0.297. The editor gets its length unit before the value.
void ZYNDrwFrameSheet::ShowFormatSize(ZYNDlgEditor* editor, double millimetres) {
  ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(editor, 1.0, true, 2, 1);
  editor->SetValue(ToMKS(millimetres), 0);
}
