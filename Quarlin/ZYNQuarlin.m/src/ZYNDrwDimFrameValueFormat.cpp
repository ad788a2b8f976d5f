// The value-format panel: construction, copy, destruction and its controls.
#include "ZYNDrwDimFrameValueFormat.h"

#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSeparator.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDescriptionWnd.h"
#include "ZYNDrwEditorServices.h"
#include "ZYNDrwPropertiesTitle.h"
#include "ZYNQrlRegistration.h"

// Builds the controls with which a user sets how a dimension's value is placed and formatted,
// shown with a dual value or replaced by a fake one. The constructor fixes which of two pages the
// panel is; Build then creates the controls, lays them out in nested grids, fills in fixed lines
// and ranges, and registers the handlers. The value layout is common to both pages, and the other
// blocks exist on the full page alone. One macro lists the control members, and assignment and
// clearing both expand it, so the two stay in step. Copies share the original's controls.
ZYNQRL_IMPLEMENT_CLASS(ZYNDrwDimFrameValueFormat, ZYNDlgFrame::MetaObject())

// Every control member, in declaration order.
#define ZYN_VALUE_FORMAT_CONTROLS(X) \
  X(_titleDimType)                   \
  X(_frameDimType)                   \
  X(_labelDimTypeSpace)              \
  X(_labelDimType)                   \
  X(_checkDriving)                   \
  X(_checkTakeBreakIntoAccnt)        \
  X(_frameBase)                      \
  X(_frameLayoutTitle)               \
  X(_labelLayoutTitle)               \
  X(_separatorLayoutTitle)           \
  X(_frameLayout)                    \
  X(_labelLayoutSpace)               \
  X(_labelReference)                 \
  X(_comboReference)                 \
  X(_labelOrientation)               \
  X(_comboOrientation)               \
  X(_labelAngle)                     \
  X(_spinnerAngle)                   \
  X(_labelInOutValue)                \
  X(_comboInOutValue)                \
  X(_labelOffset)                    \
  X(_spinnerOffset)                  \
  X(_frameDualValueTitle)            \
  X(_labelDualValueTitleSpace)       \
  X(_labelDualValueTitle)            \
  X(_separatorDualValueTitle)        \
  X(_frameDualValue)                 \
  X(_labelDualValueSpace)            \
  X(_checkButtonDualValue)           \
  X(_comboDualValue)                 \
  X(_frameFormatTitle)               \
  X(_labelFormatTitleSpace)          \
  X(_labelFormatTitle)               \
  X(_separatorFormatTitle)           \
  X(_frameFormat)                    \
  X(_labelFormatSpace)               \
  X(_labelFormatColumn)              \
  X(_labelValue)                     \
  X(_labelDualValue)                 \
  X(_labelDescription)               \
  X(_comboDescriptionMain)           \
  X(_frameMoreInfoMain)              \
  X(_labelMoreInfoMain)              \
  X(_pushMoreInfoMain)               \
  X(_comboDescriptionDual)           \
  X(_frameMoreInfoDual)              \
  X(_labelMoreInfoDual)              \
  X(_pushMoreInfoDual)               \
  X(_labelValueLinear)               \
  X(_pComboDescriptionMainLinear)    \
  X(_pComboDisplayFactorLinear)      \
  X(_pComboValueFormatLinear)        \
  X(_pComboValuePrecisionLinear)     \
  X(_pPushMoreInfoLinear)            \
  X(_descriptionWnd)                 \
  X(_labelUnitOrder)                 \
  X(_comboUnitOrder)                 \
  X(_comboDualUnitOrder)             \
  X(_labelPrecision)                 \
  X(_labelDualValueFracMain)         \
  X(_labelDualValueFracDual)         \
  X(_comboValuePrecision)            \
  X(_comboDualValuePrecision)        \
  X(_labelFormat)                    \
  X(_comboValueFormat)               \
  X(_comboDualValueFormat)           \
  X(_frameFakeTitle)                 \
  X(_checkButtonFakeTitle)           \
  X(_labelFakeTitleSpace)            \
  X(_separatorFakeTitle)             \
  X(_frameFake)                      \
  X(_labelFakeSpace)                 \
  X(_radioButtonFakeNum)             \
  X(_radioButtonFakeAlpha)           \
  X(_labelFakeColumn)                \
  X(_labelFakeMain)                  \
  X(_editorFakeNumMain)              \
  X(_editorFakeAlphaMain)            \
  X(_labelFakeDual)                  \
  X(_editorFakeNumDual)              \
  X(_editorFakeAlphaDual)

namespace {
constexpr ZYNDlgStyle kPlainFrame = 0x80000;
constexpr ZYNDlgStyle kCombo = 0x40000;
// Used for the three precision combos, which register a handler for modify notifications besides
// the one for select.
constexpr ZYNDlgStyle kEditableCombo = 0x160000;
constexpr ZYNDlgStyle kSpinner = 0x60000;
constexpr ZYNDlgStyle kSeparator = 0x40000;
constexpr ZYNDlgStyle kPushButton = 0x80000;
constexpr int kJustification = 30;
constexpr int kFakeTextLength = 132;

// Each control takes exactly one cell, counted from 0 inside its own parent frame, so the same
// pair of numbers recurs below for different frames. The control is dereferenced at once and must
// already exist.
template <class Control>
Control* Place(Control* control, int row, int column) {
  control->SetGridConstraints(row, column, 1, 1, kJustification);
  return control;
}

// The title is set only when a text is passed, as the spacer labels do; otherwise the label keeps
// whatever title its constructor gave it. The test is on the pointer, not on the length of the
// text.
ZYNDlgLabel* Label(ZYNDialog* parent, const char* name, const char* blankTitle = nullptr) {
  auto* label = new ZYNDlgLabel(parent, name, 0);
  if (blankTitle) label->SetTitle(ZYNUnicodeString(blankTitle));
  return label;
}

ZYNDlgCombo* Combo(ZYNDialog* parent, const char* name, int width, ZYNDlgStyle style = kCombo) {
  auto* combo = new ZYNDlgCombo(parent, name, style);
  combo->SetVisibleTextWidth(width);
  return combo;
}

// Member pointers convert implicitly from base to derived class but not back, so handing a handler
// of this panel over as a ZYNCommand::Method needs the cast. Only the three-argument handler form
// is accepted, and the result may be called only on an object that really is a Frame.
template <class Frame>
ZYNCommand::Method AsMethod(void (Frame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}
}  // namespace

// A nonzero option gives the reduced page and zero the full one. No control is made here; Build
// does that and must run before a control is used.
ZYNDrwDimFrameValueFormat::ZYNDrwDimFrameValueFormat(ZYNDialog* parent, const ZYNString& name, int option)
    : ZYNDlgFrame(parent, name, kPlainFrame), _reducedPage(option) {
  int line = -1;
  if (ZYNDrwEditorServices::GetCumulReferenceLine(line) >= 0 && line == 2) _cumulReferenceFlag = 0;
}

ZYNDrwDimFrameValueFormat::ZYNDrwDimFrameValueFormat(const ZYNDrwDimFrameValueFormat& original)
    : ZYNDlgFrame(nullptr, original.GetName(), original.GetStyle()) {
  *this = original;
}

// Copies control pointers, not the controls, and does not assign the ZYNDlgFrame part. A new
// control follows from the macro list by itself, but a new member of another kind has to be added
// by hand below.
ZYNDrwDimFrameValueFormat& ZYNDrwDimFrameValueFormat::operator=(const ZYNDrwDimFrameValueFormat& o) {
  if (this == &o) return *this;
#define ZYN_COPY_CONTROL(member) member = o.member;
  ZYN_VALUE_FORMAT_CONTROLS(ZYN_COPY_CONTROL)
#undef ZYN_COPY_CONTROL
  _reducedPage = o._reducedPage;
  _chamferDim = o._chamferDim;
  _descriptionNames = o._descriptionNames;
  _linearDescriptionNames = o._linearDescriptionNames;
  _descriptionFactorCounts = o._descriptionFactorCounts;
  _linearFactorCounts = o._linearFactorCounts;
  _modified = o._modified;
  _cumulReferenceFlag = o._cumulReferenceFlag;
  return *this;
}

// Empties the four lists and clears the pointers. No control is deleted here: they were created
// under this panel or one of its frames, and the destructor leaves them to the dialog tree.
ZYNDrwDimFrameValueFormat::~ZYNDrwDimFrameValueFormat() {
  _descriptionNames.RemoveAll();
  _descriptionFactorCounts.RemoveAll();
  _linearDescriptionNames.RemoveAll();
  _linearFactorCounts.RemoveAll();
  NullControls();
}

void ZYNDrwDimFrameValueFormat::NullControls() {
#define ZYN_NULL_CONTROL(member) member = nullptr;
  ZYN_VALUE_FORMAT_CONTROLS(ZYN_NULL_CONTROL)
#undef ZYN_NULL_CONTROL
}

const char* ZYNDrwDimFrameValueFormat::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYNDrwDimFrameValueFormat::ClassId() { return ClassName(); }
const char* ZYNDrwDimFrameValueFormat::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYNDrwDimFrameValueFormat::IsAKindOf(const char* className) const {
  return className && GetMetaObject()->IsAKindOf(className);
}

// Level 0 or below gives this class's own name, and each higher level passes one less to the base
// class: level 2 here asks ZYNDlgFrame for level 1.
ZYNString ZYNDrwDimFrameValueFormat::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(ClassName()) : ZYNDlgFrame::GetResourceFilename(level - 1);
}

// Call it once on a fresh panel, as it overwrites the control pointers without looking at their
// old values. Each control is created after the frame it sits in, since the constructor takes the
// parent, and placing, filling and registering need the finished control. On the reduced page the
// pointers outside the value layout are left as they were, so code that uses one must check
// _reducedPage or the pointer.
void ZYNDrwDimFrameValueFormat::Build() {
  const bool full = _reducedPage == 0;
  // 1. The dimension type and its two flags.
  if (full) {
    _titleDimType = new ZYNDrwPropertiesTitle(this, "_titleDimType", 1);
    _frameDimType = new ZYNDlgFrame(this, "_frameDimType", kPlainFrame);
    _labelDimTypeSpace = Label(_frameDimType, "_labelDimTypeSpace", "  ");
    _labelDimType = Label(_frameDimType, "_labelDimType");
    _checkDriving = new ZYNDlgCheckButton(_frameDimType, "_checkDriving", 0);
    _checkTakeBreakIntoAccnt = new ZYNDlgCheckButton(_frameDimType, "_checkTakeBreakIntoAccnt", 0);
  }
  // 2 to 4. The value layout, on both pages.
  _frameBase = new ZYNDlgFrame(this, "FrameBase", kPlainFrame);
  // The base frame exists on both pages, but its title row belongs to the full page; on the
  // reduced one the layout frame is its only child.
  if (full) {
    _frameLayoutTitle = new ZYNDlgFrame(_frameBase, "FrameLayoutTitle", kPlainFrame);
    _labelLayoutTitle = Label(_frameLayoutTitle, "LabelLayoutTitle");
    _separatorLayoutTitle = new ZYNDlgSeparator(_frameLayoutTitle, "SeparatorLayoutTitle", kSeparator);
  }
  // Created once for both pages and then placed differently by each. The order of creation is not
  // the order on screen: orientation is made before reference, yet reference takes row 0.
  _frameLayout = new ZYNDlgFrame(_frameBase, "FrameLayout", kPlainFrame);
  _labelLayoutSpace = Label(_frameLayout, "LabelLayoutSpace", "");
  _labelOrientation = Label(_frameLayout, "LabelOrientation");
  _comboOrientation = Combo(_frameLayout, "ComboOrientation", 8);
  _labelReference = Label(_frameLayout, "LabelReference");
  _comboReference = Combo(_frameLayout, "ComboReference", 8);
  _labelAngle = Label(_frameLayout, "LabelAngle");
  _spinnerAngle = new ZYNDlgSpinner(_frameLayout, "SpinnerAngle", kSpinner);
  _labelOffset = Label(_frameLayout, "LabelOffset");
  _spinnerOffset = new ZYNDlgSpinner(_frameLayout, "SpinnerOffset", kSpinner);
  _labelInOutValue = Label(_frameLayout, "LabelInOutValue");
  _comboInOutValue = Combo(_frameLayout, "ComboInOutValue", 8);

  // 5. The rest of the full page.
  if (full) {
    // The dual value block hangs under the base frame next to the value layout, whereas the format
    // and fake blocks further down are children of the panel itself. That is why its rows, 2 and
    // 3, continue those of the layout in the base frame's grid.
    _frameDualValueTitle = new ZYNDlgFrame(_frameBase, "FrameDualValueTitle", kPlainFrame);
    _labelDualValueTitleSpace = Label(_frameDualValueTitle, "LabelDualValueTitleSpace", "");
    _labelDualValueTitle = Label(_frameDualValueTitle, "LabelDualValueTitle");
    _separatorDualValueTitle = new ZYNDlgSeparator(_frameDualValueTitle, "SeparatorDualValueTitle", kSeparator);
    _frameDualValue = new ZYNDlgFrame(_frameBase, "FrameDualValue", kPlainFrame);
    _labelDualValueSpace = Label(_frameDualValue, "LabelDualValueSpace", "");
    _checkButtonDualValue = new ZYNDlgCheckButton(_frameDualValue, "CheckButtonDualValue", 0);
    _comboDualValue = Combo(_frameDualValue, "ComboDualValue", 8);

    _frameFormatTitle = new ZYNDlgFrame(this, "FrameFormatTitle", kPlainFrame);
    _labelFormatTitleSpace = Label(_frameFormatTitle, "LabelFormatTitleSpace", "");
    _labelFormatTitle = Label(_frameFormatTitle, "LabelFormatTitle");
    _separatorFormatTitle = new ZYNDlgSeparator(_frameFormatTitle, "SeparatorFormatTitle", kSeparator);
    _frameFormat = new ZYNDlgFrame(this, "FrameFormat", kPlainFrame);
    _labelFormatSpace = Label(_frameFormat, "LabelFormatSpace", "");
    _labelFormatColumn = Label(_frameFormat, "LabelFormatColumn", "   ");
    _labelValue = Label(_frameFormat, "LabelValue");
    _labelDualValue = Label(_frameFormat, "LabelDualValue");
    _labelDescription = Label(_frameFormat, "_labelDescription");
    _comboDescriptionMain = Combo(_frameFormat, "_comboDescriptionMain", 6);
    _frameMoreInfoMain = new ZYNDlgFrame(_frameFormat, "_frameMoreInfoMain", kPlainFrame);
    _labelMoreInfoMain = Label(_frameMoreInfoMain, "_labelMoreInfoMain", "");
    _pushMoreInfoMain = new ZYNDlgPushButton(_frameMoreInfoMain, "_pushMoreInfoMain", kPushButton);
    _comboDescriptionDual = Combo(_frameFormat, "_comboDescriptionDual", 6);
    _frameMoreInfoDual = new ZYNDlgFrame(_frameFormat, "_frameMoreInfoDual", kPlainFrame);
    _labelMoreInfoDual = Label(_frameMoreInfoDual, "_labelMoreInfoDual", "");
    _pushMoreInfoDual = new ZYNDlgPushButton(_frameMoreInfoDual, "_pushMoreInfoDual", kPushButton);
    _descriptionWnd = new ZYNDrwDescriptionWnd(this, "_descriptionWnd");
    _labelValueLinear = Label(_frameFormat, "LabelValueLinear");
    // The linear row's more-info frame and its label are reached only
    // through the dialog tree; the label repeats the dual one's name.
    auto* frameMoreInfoLinear = new ZYNDlgFrame(_frameFormat, "pFrameMoreInfoLinear", kPlainFrame);
    ZYNDlgLabel* labelMoreInfoLinear = Label(frameMoreInfoLinear, "_labelMoreInfoDual", "");
    _pPushMoreInfoLinear = new ZYNDlgPushButton(frameMoreInfoLinear, "_pPushMoreInfoLinear", kPushButton);
    _pComboDescriptionMainLinear = Combo(_frameFormat, "_pComboDescriptionMainLinear", 6);
    _pComboDisplayFactorLinear = Combo(_frameFormat, "_pComboDisplayFactorLinear", 6);
    _pComboValueFormatLinear = Combo(_frameFormat, "_pComboValueFormatLinear", 6);
    _pComboValuePrecisionLinear = Combo(_frameFormat, "_pComboValuePrecisionLinear", 6, kEditableCombo);
    _labelUnitOrder = Label(_frameFormat, "_labelUnitOrder");
    _comboUnitOrder = Combo(_frameFormat, "_comboUnitOrder", 6);
    _comboDualUnitOrder = Combo(_frameFormat, "_comboDualUnitOrder", 6);
    _labelPrecision = Label(_frameFormat, "LabelPrecision");
    // Both labels are given the same name, so only the members tell them apart: the main one goes
    // to column 2 and the dual one to column 4, each just left of its precision combo.
    _labelDualValueFracMain = Label(_frameFormat, "LabelDualValueFrac");
    _labelDualValueFracDual = Label(_frameFormat, "LabelDualValueFrac");
    _comboValuePrecision = Combo(_frameFormat, "ComboValuePrecision", 6, kEditableCombo);
    _comboDualValuePrecision = Combo(_frameFormat, "ComboDualValuePrecision", 6, kEditableCombo);
    _labelFormat = Label(_frameFormat, "LabelFormat");
    _comboValueFormat = Combo(_frameFormat, "ComboValueFormat", 6);
    _comboDualValueFormat = Combo(_frameFormat, "ComboDualValueFormat", 6);

    _frameFakeTitle = new ZYNDlgFrame(this, "FrameFakeTitle", kPlainFrame);
    _labelFakeTitleSpace = Label(_frameFakeTitle, "LabelFakeTitleSpace", "");
    _checkButtonFakeTitle = new ZYNDlgCheckButton(_frameFakeTitle, "CheckButtonFakeTitle", 0);
    _separatorFakeTitle = new ZYNDlgSeparator(_frameFakeTitle, "SeparatorFakeTitle", kSeparator);
    _frameFake = new ZYNDlgFrame(this, "FrameFake", kPlainFrame);
    _labelFakeSpace = Label(_frameFake, "LabelFakeSpace", "");
    _labelFakeColumn = Label(_frameFake, "LabelFakeColumn", "      ");
    _radioButtonFakeNum = new ZYNDlgRadioButton(_frameFake, "RadioButtonFakeNum", 0);
    _radioButtonFakeAlpha = new ZYNDlgRadioButton(_frameFake, "RadioButtonFakeAlpha", 0);
    _labelFakeMain = Label(_frameFake, "LabelFakeMain");
    // Each fake value has two input controls, a spinner for numbers and an editor for text. Both
    // are built from the start, for the main and for the dual row.
    _editorFakeNumMain = new ZYNDlgSpinner(_frameFake, "EditorFakeNumMain", kSpinner);
    _editorFakeAlphaMain = new ZYNDlgEditor(_frameFake, "EditorFakeAlphaMain", 0);
    _labelFakeDual = Label(_frameFake, "LabelFakeDual");
    _editorFakeNumDual = new ZYNDlgSpinner(_frameFake, "EditorFakeNumDual", kSpinner);
    _editorFakeAlphaDual = new ZYNDlgEditor(_frameFake, "EditorFakeAlphaDual", 0);

    // 6. Layout of the full page.
    Place(_titleDimType, 0, 0);
    // The panel itself is one column of seven rows, 0 to 6. Type, format and fake blocks each take
    // a title row and a contents row, while the base frame in row 2 holds its titles inside.
    Place(_frameDimType, 1, 0);
    Place(_frameBase, 2, 0);
    Place(_frameFormatTitle, 3, 0);
    Place(_frameFormat, 4, 0);
    Place(_frameFakeTitle, 5, 0);
    Place(_frameFake, 6, 0);
    Place(_labelDimTypeSpace, 0, 0);
    Place(_labelDimType, 0, 1);
    Place(_checkDriving, 0, 2);
    Place(_checkTakeBreakIntoAccnt, 1, 2);
    Place(_frameLayoutTitle, 0, 0);
    Place(_frameLayout, 1, 0);
    Place(_frameDualValueTitle, 2, 0);
    Place(_frameDualValue, 3, 0);
    Place(_labelLayoutTitle, 0, 0);
    Place(_separatorLayoutTitle, 0, 1);
    // From here on the title frames use two rows: the spacer label in row 0 pushes the title and
    // its separator down to row 1, which leaves a gap above the block. The layout title has no
    // such spacer and starts at row 0.
    Place(_labelDualValueTitleSpace, 0, 0);
    Place(_labelDualValueTitle, 1, 0);
    Place(_separatorDualValueTitle, 1, 1);
    Place(_labelFormatTitleSpace, 0, 0);
    Place(_labelFormatTitle, 1, 0);
    Place(_separatorFormatTitle, 1, 1);
    Place(_labelFakeTitleSpace, 0, 0);
    Place(_checkButtonFakeTitle, 1, 0);
    Place(_separatorFakeTitle, 1, 1);
    // The value layout: a spacer, then two label-and-control pairs a row.
    Place(_labelLayoutSpace, 0, 0);
    Place(_labelReference, 0, 1);
    Place(_comboReference, 0, 2);
    Place(_labelInOutValue, 0, 3);
    Place(_comboInOutValue, 0, 4);
    Place(_labelOrientation, 1, 1);
    Place(_comboOrientation, 1, 2);
    Place(_labelOffset, 1, 3);
    Place(_spinnerOffset, 1, 4);
    Place(_labelAngle, 2, 1);
    Place(_spinnerAngle, 2, 2);
    Place(_labelDualValueSpace, 0, 0);
    Place(_checkButtonDualValue, 0, 1);
    Place(_comboDualValue, 0, 2);
    // The format grid: spacer | row labels | main more-info | main value |
    // dual more-info | dual value | linear more-info | linear value.
    Place(_labelFormatSpace, 0, 0);
    // Values stand in columns 3, 5 and 7, one each for main, dual and linear, and the column
    // before each holds what belongs to it, such as its more-info frame. The unit combo of the
    // dual value, for example, is at row 2, column 5. A new row has to keep to these columns to
    // line up with the headings.
    Place(_labelValue, 0, 3);
    Place(_labelFormatColumn, 0, 4);
    Place(_labelDualValue, 0, 5);
    Place(_labelValueLinear, 0, 7);
    Place(_labelDescription, 1, 1);
    Place(_frameMoreInfoMain, 1, 2);
    Place(_comboDescriptionMain, 1, 3);
    Place(_frameMoreInfoDual, 1, 4);
    Place(_comboDescriptionDual, 1, 5);
    Place(frameMoreInfoLinear, 1, 6);
    Place(_pComboDescriptionMainLinear, 1, 7);
    Place(_labelUnitOrder, 2, 1);
    Place(_comboUnitOrder, 2, 3);
    Place(_comboDualUnitOrder, 2, 5);
    Place(_pComboDisplayFactorLinear, 2, 7);
    Place(_labelFormat, 3, 1);
    Place(_comboValueFormat, 3, 3);
    Place(_comboDualValueFormat, 3, 5);
    Place(_pComboValueFormatLinear, 3, 7);
    Place(_labelPrecision, 4, 1);
    Place(_labelDualValueFracMain, 4, 2);
    Place(_comboValuePrecision, 4, 3);
    Place(_labelDualValueFracDual, 4, 4);
    Place(_comboDualValuePrecision, 4, 5);
    Place(_pComboValuePrecisionLinear, 4, 7);
    Place(_labelMoreInfoMain, 0, 0);
    Place(_pushMoreInfoMain, 0, 1);
    Place(_labelMoreInfoDual, 0, 0);
    Place(_pushMoreInfoDual, 0, 1);
    Place(labelMoreInfoLinear, 0, 0);
    Place(_pPushMoreInfoLinear, 0, 1);
    Place(_labelFakeSpace, 0, 0);
    // The radio buttons head the columns they stand for: numeric input in column 2, alphabetic in
    // column 4. Row 1 is the main value and row 2 the dual, so the dual text editor is at 2, 4.
    Place(_radioButtonFakeNum, 0, 2);
    Place(_labelFakeColumn, 0, 3);
    Place(_radioButtonFakeAlpha, 0, 4);
    Place(_labelFakeMain, 1, 1);
    Place(_editorFakeNumMain, 1, 2);
    Place(_editorFakeAlphaMain, 1, 4);
    Place(_labelFakeDual, 2, 1);
    Place(_editorFakeNumDual, 2, 2);
    Place(_editorFakeAlphaDual, 2, 4);

    // Settings of the full page's controls.
    _comboDualValue->SetLine(GetResourceValueFromKey("ComboDualValueLine0"), -1, ZYNDlgInsertLine);
    _comboDualValue->SetLine(GetResourceValueFromKey("ComboDualValueLine1"), -1, ZYNDlgInsertLine);
    _comboDualValue->SetLine(GetResourceValueFromKey("ComboDualValueLine2"), -1, ZYNDlgInsertLine);
    _comboDualValue->SetSelect(0, 0);
    _pComboValueFormatLinear->SetLine(GetResourceValueFromKey("ComboValueFormatLine0"), -1, ZYNDlgInsertLine);
    // With a single line there is nothing to choose, so this combo is disabled; the main and dual
    // format combos get two lines each.
    _pComboValueFormatLinear->SetSensitivity(ZYNDlgDisable);
    for (double precision : {1.0, 0.1, 0.01, 0.001, 0.0001})
      _pComboValuePrecisionLinear->SetLine(precision, -1, ZYNDlgInsertLine);
    _comboValueFormat->SetLine(GetResourceValueFromKey("ComboValueFormatLine0"), -1, ZYNDlgInsertLine);
    _comboValueFormat->SetLine(GetResourceValueFromKey("ComboValueFormatLine1"), -1, ZYNDlgInsertLine);
    _comboDualValueFormat->SetLine(GetResourceValueFromKey("ComboDualValueFormatLine0"), -1, ZYNDlgInsertLine);
    _comboDualValueFormat->SetLine(GetResourceValueFromKey("ComboDualValueFormatLine1"), -1, ZYNDlgInsertLine);
    for (ZYNDlgSpinner* spinner : {_editorFakeNumMain, _editorFakeNumDual}) {
      spinner->SetVisibleTextWidth(6);
      spinner->SetPrecision(12, 1);
    }
    for (ZYNDlgEditor* editor : {_editorFakeAlphaMain, _editorFakeAlphaDual}) {
      editor->SetVisibleTextWidth(6);
      editor->SetMaxLength(kFakeTextLength);
    }
    // 8. The more-info buttons' icons.
    for (ZYNDlgPushButton* button : {_pushMoreInfoMain, _pushMoreInfoDual, _pPushMoreInfoLinear})
      button->SetIconName("S_DrwMoreInfo", "SP_DrwMoreInfo", "SF_DrwMoreInfo", "", 0);
  } else {
    Place(_frameBase, 0, 0);
    Place(_frameLayout, 0, 0);
    // One label-and-control pair a row.
    Place(_labelLayoutSpace, 0, 0);
    // The ten layout controls are stacked in one pair of columns instead of two: the offset
    // spinner, at 1, 4 on the full page, is at 4, 2 here. The spacer still keeps column 0.
    Place(_labelReference, 0, 1);
    Place(_comboReference, 0, 2);
    Place(_labelOrientation, 1, 1);
    Place(_comboOrientation, 1, 2);
    Place(_labelAngle, 2, 1);
    Place(_spinnerAngle, 2, 2);
    Place(_labelInOutValue, 3, 1);
    Place(_comboInOutValue, 3, 2);
    Place(_labelOffset, 4, 1);
    Place(_spinnerOffset, 4, 2);
  }

  // Settings of the value layout, on both pages.
  _comboReference->SetDropDownTextWidth(14);
  // The drop-down lists are wider than the 8 characters set for the closed combos: 14 for
  // reference and 13 for orientation. Build inserts no lines into either.
  _comboOrientation->SetDropDownTextWidth(13);
  _spinnerAngle->SetVisibleTextWidth(8);
  _spinnerOffset->SetVisibleTextWidth(8);
  // This order fixes the line numbers: 0 is the AUTO key, 1 the IN key and 2 the OUT key. Code
  // that selects or reads this combo by line number depends on it.
  _comboInOutValue->SetLine(GetResourceValueFromKey("ComboInOutValueAUTO"), -1, ZYNDlgInsertLine);
  _comboInOutValue->SetLine(GetResourceValueFromKey("ComboInOutValueIN"), -1, ZYNDlgInsertLine);
  _comboInOutValue->SetLine(GetResourceValueFromKey("ComboInOutValueOUT"), -1, ZYNDlgInsertLine);
  // 7. The layout spinners hold radians and metres.
  ZYNDfuFrameToolbox::SetAngleUnitToDlgControl(_spinnerAngle, 3, 1);
  // The limits are given in degrees, from -180 to 180 in steps of 5, whereas the value set next is
  // converted first: 45 degrees becomes about 0.785 radians.
  ZYNDfuFrameToolbox::SetAngleMinMaxStep(_spinnerAngle, -180, 180, 5, 0);
  _spinnerAngle->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, 45));
  ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(_spinnerOffset, 1.0, true, 3, 1);
  ZYNDfuFrameToolbox::SetLengthMinMaxStep(_spinnerOffset, -1000, 1000, 1, 1.0, true, 0);
  _spinnerOffset->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, 0));

  // 9. Callbacks: the value layout first.
  using Self = ZYNDrwDimFrameValueFormat;
  // Reference and orientation each get a handler of their own, while the angle, offset and in-out
  // controls share EnableWidget. Registering comes after the starting values are set, so setting
  // them during Build cannot reach these handlers.
  AddAnalyseNotificationCB(_comboReference, _comboReference->GetComboSelectNotification(),
                           AsMethod(&Self::ComboReference_GetComboSelectNotification), nullptr);
  AddAnalyseNotificationCB(_comboOrientation, _comboOrientation->GetComboSelectNotification(),
                           AsMethod(&Self::ComboOrientation_GetComboSelectNotification), nullptr);
  AddAnalyseNotificationCB(_spinnerAngle, _spinnerAngle->GetSpinnerModifyNotification(), AsMethod(&Self::EnableWidget),
                           nullptr);
  AddAnalyseNotificationCB(_spinnerOffset, _spinnerOffset->GetSpinnerModifyNotification(),
                           AsMethod(&Self::EnableWidget), nullptr);
  AddAnalyseNotificationCB(_comboInOutValue, _comboInOutValue->GetComboSelectNotification(),
                           AsMethod(&Self::EnableWidget), nullptr);
  // Needed before the lines below: on the reduced page the check buttons and format combos were
  // not created, and asking them for a notification would go through an unset pointer.
  if (!full) return;

  AddAnalyseNotificationCB(_checkDriving, _checkDriving->GetChkBModifyNotification(),
                           AsMethod(&Self::CheckDriving_GetChkBModifyNotification), nullptr);
  AddAnalyseNotificationCB(_checkTakeBreakIntoAccnt, _checkTakeBreakIntoAccnt->GetChkBModifyNotification(),
                           AsMethod(&Self::CheckTakeBreakIntoAccnt_GetChkBModifyNotification), nullptr);
  AddAnalyseNotificationCB(_checkButtonDualValue, _checkButtonDualValue->GetChkBModifyNotification(),
                           AsMethod(&Self::CheckButtonDualValue_GetChkBModifyNotification), nullptr);
  AddAnalyseNotificationCB(_comboDualValue, _comboDualValue->GetComboSelectNotification(),
                           AsMethod(&Self::EnableWidget), nullptr);
  // The three description combos lead to one handler with null as client data, so SetDescription
  // gets no hint from that argument and has the sender to go by.
  for (ZYNDlgCombo* combo : {_comboDescriptionMain, _comboDescriptionDual, _pComboDescriptionMainLinear})
    AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification(), AsMethod(&Self::SetDescription), nullptr);
  // The button itself is passed as client data, which lets the shared MoreInfo handler tell the
  // main, dual and linear buttons apart.
  for (ZYNDlgPushButton* button : {_pushMoreInfoMain, _pushMoreInfoDual, _pPushMoreInfoLinear})
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), AsMethod(&Self::MoreInfo), button);
  for (ZYNDlgCombo* combo : {_comboUnitOrder, _comboDualUnitOrder, _pComboDisplayFactorLinear})
    AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification(), AsMethod(&Self::EnableWidget), nullptr);
  // As with the more-info buttons, each format combo is its own client data. The linear format
  // combo is left out; it is disabled and has a single line.
  for (ZYNDlgCombo* combo : {_comboValueFormat, _comboDualValueFormat})
    AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification(),
                             AsMethod(&Self::ComboValueFormat_GetComboSelectNotification), combo);
  AddAnalyseNotificationCB(_comboValuePrecision, _comboValuePrecision->GetComboSelectNotification(),
                           AsMethod(&Self::EnableWidget), nullptr);
  // A precision combo reports in two ways: choosing a line goes to EnableWidget, and a modify
  // notification goes to this second handler. The handler's name speaks of select, but it is
  // attached to modify. The dual and linear precision combos below follow the same pattern.
  AddAnalyseNotificationCB(_comboValuePrecision, _comboValuePrecision->GetComboModifyNotification(),
                           AsMethod(&Self::ComboValuePrecision_GetComboSelectNotification), nullptr);
  AddAnalyseNotificationCB(_comboDualValuePrecision, _comboDualValuePrecision->GetComboSelectNotification(),
                           AsMethod(&Self::EnableWidget), nullptr);
  AddAnalyseNotificationCB(_comboDualValuePrecision, _comboDualValuePrecision->GetComboModifyNotification(),
                           AsMethod(&Self::ComboDualValuePrecision_GetComboSelectNotification), nullptr);
  AddAnalyseNotificationCB(_pComboValuePrecisionLinear, _pComboValuePrecisionLinear->GetComboSelectNotification(),
                           AsMethod(&Self::EnableWidget), nullptr);
  AddAnalyseNotificationCB(_pComboValuePrecisionLinear, _pComboValuePrecisionLinear->GetComboModifyNotification(),
                           AsMethod(&Self::ComboValuePrecisionLinear_GetComboSelectNotification), nullptr);
  AddAnalyseNotificationCB(_checkButtonFakeTitle, _checkButtonFakeTitle->GetChkBModifyNotification(),
                           AsMethod(&Self::CheckButtonFakeTitle_GetChkBModifyNotification), nullptr);
  AddAnalyseNotificationCB(_radioButtonFakeNum, _radioButtonFakeNum->GetRadBModifyNotification(),
                           AsMethod(&Self::RadioButtonFakeNum_GetRadBModifyNotification), nullptr);
  AddAnalyseNotificationCB(_radioButtonFakeAlpha, _radioButtonFakeAlpha->GetRadBModifyNotification(),
                           AsMethod(&Self::RadioButtonFakeAlpha_GetRadBModifyNotification), nullptr);
  // One handler serves four controls on two different notifications: the numeric spinners call it
  // when modified, the text editors below when they gain the focus. Its name fits only the second
  // case, so it must not assume a focus event.
  for (ZYNDlgSpinner* spinner : {_editorFakeNumMain, _editorFakeNumDual})
    AddAnalyseNotificationCB(spinner, spinner->GetSpinnerModifyNotification(),
                             AsMethod(&Self::EditorFake_GetEditFocusInNotification), nullptr);
  for (ZYNDlgEditor* editor : {_editorFakeAlphaMain, _editorFakeAlphaDual})
    AddAnalyseNotificationCB(editor, editor->GetEditFocusInNotification(),
                             AsMethod(&Self::EditorFake_GetEditFocusInNotification), nullptr);
}
