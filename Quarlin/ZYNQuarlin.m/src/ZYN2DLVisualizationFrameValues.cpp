// The two copies between the visualisation frame and its values record.
#include <algorithm>
#include <iterator>

#include "ZYN2DLRepViewModeFilterPanel.h"
#include "ZYN2DLVisualizationFrame.h"
#include "ZYNComboColor.h"
#include "ZYNComboDashed.h"
#include "ZYNComboWeight.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgSeparator.h"
#include "ZYNDlgToolsOptionsFrame.h"
#include "ZYNQrlAssertion.h"

namespace {
constexpr const char* kCatalog = "ZYN2DLVisualizationFrame";
// Marks a value that the record does not offer. It shares one int with the sensitivities of the
// controls, so it works as long as ZYNDlgHide differs from ZYNDlgEnable, ZYNDlgDisable and
// ZYNDlgMixed.
constexpr int kNotOffered = ZYNDlgHide;

ZYNUnicodeString Message(const char* key) { return ZYNMsgCatalog::BuildMessage(kCatalog, key); }

// The record keeps lengths in millimetres and the controls in MKS units: 3.5 mm is shown through
// the value 0.0035, and ToMillimetres turns it back.
double ToMKS(double millimetres) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, millimetres); }
double ToMillimetres(double mks) { return ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuMillimetre, mks); }

unsigned long CheckState(bool on) { return on ? ZYNDlgCheck : ZYNDlgUncheck; }
bool IsChecked(const ZYNDlgCheckButton* check) { return check->GetState() == ZYNDlgCheck; }

void SetCheck(ZYNDlgCheckButton* check, bool on, int state, int notify = 0) {
  check->SetState(CheckState(on), notify);
  check->SetSensitivity(state);
}

// Selects a line by its index, or none for an index that names no line.
void SelectIndex(ZYNDlgCombo* combo, int index) {
  if (index >= 0 && index < combo->GetLineCount())
    combo->SetSelect(index);
  else
    combo->ClearSelect();
}

ZYNUnicodeString SelectedText(const ZYNDlgCombo* combo) {
  ZYNUnicodeString text;
  combo->GetLine(combo->GetSelect(), text);
  return text;
}

void AddLine(ZYNDlgCombo* combo, const ZYNUnicodeString& text, const ZYNString& icon) {
  combo->SetLine(text, -1, 64);
  combo->SetLineIcon(combo->GetLineCount() - 1, icon);
}

bool Shown(const ZYNDialog* group) { return group && group->GetVisibility() == ZYNDlgShow; }
bool Hidden(const ZYNDialog* group) { return group->GetVisibility() == ZYNDlgHide; }

// The rendering styles in the order a read-back text is matched; the custom
// style stands for the frame's custom mode.
struct ReadStyle {
  const char* key;
  int mode;
  bool custom;
  bool replace;
};
// These modes are what gets recorded, not what the panel opens on: hidden lines are 32 here,
// against 32800 in the frame's own table. A style added to one table needs an entry in the other,
// or its text is not recognised when read back.
constexpr ReadStyle kReadStyles[] = {
    {"NoRenderStyle", 0, false, true},
    {"RenderStyleOnViewShading", 1, false, true},
    {"RenderStyleOnViewShadingEdges", 3, false, true},
    {"RenderStyleOnViewEdges", 2, false, true},
    {"RenderStyleOnViewCustom", 0, true, true},
    {"ShadingWithSharpEdgesWithHalfVisibleSmoothEdges", 4099, false, true},
    {"HRDWithSharpEdgesWithHalfVisibleSmoothEdges", 4135, false, true},
    // Hidden lines are added to the views' mode rather than replacing it.
    {"RenderStyleOnViewHRD", 32, false, false},
};
}  // namespace

// GetValues and SetValues use the controls without further null tests, so a required control that
// either of them touches has to be in this list. Labels and icons that play no part in the copies,
// such as _backgroundLabel and _gridSpacer, are left out, and their absence does not block the
// page.
bool ZYN2DLVisualizationFrame::HasAllControls() const {
  // The rendering-style group is optional; everything else is required.
  const ZYNDialog* controls[] = {_frameVisu,
                                 _hideIn3D,
                                 _forceAnnotationFrame,
                                 _forceAnnotation,
                                 _layoutView,
                                 _comboVisu,
                                 _check2DMode,
                                 _layoutViewFilter,
                                 _comboName,
                                 _grid,
                                 _gridDisplay,
                                 _gridCombo,
                                 _gridLabelPos,
                                 _gridIcon,
                                 _gridLabelTop,
                                 _gridLabelLeft,
                                 _fontNameLabel,
                                 _fontNameCombo,
                                 _gridLabelBottom,
                                 _gridLabelRight,
                                 _fontSizeLabel,
                                 _fontSizeCombo,
                                 _labelReferenceCombo,
                                 _overrunLabel,
                                 _overrunEditor,
                                 _autoGridSize,
                                 _layoutViewClipping,
                                 _clippingFrame,
                                 _layoutClippingView,
                                 _clipDisplay,
                                 _clipColor,
                                 _clipLineType,
                                 _clipThickness,
                                 _layoutViewBackClipping,
                                 _backClipping,
                                 _subViewsFrame,
                                 _displaySubViews,
                                 _boundariesTool,
                                 _boundaries,
                                 _boundVisProp,
                                 _boundDisplayAll,
                                 _boundColor,
                                 _boundLineType,
                                 _boundThickness,
                                 _boundDisplay,
                                 _boundDisplayFirst,
                                 _boundDisplaySecond};
  return std::all_of(std::begin(controls), std::end(controls), [](const ZYNDialog* c) { return c != nullptr; });
}

// Copies the page into the record. The states are taken first, then corrected for groups that are
// hidden, and then the values follow; a reader has to look at a state before using its value,
// since many values are copied whatever the state. If a control is missing the record has not been
// touched, because that check comes first.
HRESULT ZYN2DLVisualizationFrame::GetValues(ZYN2DLVisualizationValues& v) {
  if (!HasAllControls()) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  v._allViewsLocked = _lockSensitivity != ZYNDlgEnable;

  v._hideIn3DState = _hideIn3D->GetSensitivity();
  v._forceAnnotationState = _forceAnnotation->GetSensitivity();
  v._clippingFrameState = _clippingFrame->GetSensitivity();
  v._backClippingState = _backClipping->GetSensitivity();
  v._backgroundModeState = _comboVisu->GetSensitivity();
  v._filterState = _comboName->GetSensitivity();
  // A picker's state lives on its inner combo, the control that ModifyCB enables and ShowValues
  // sets.
  v._clipColorState = _clipColor->GetCombo()->GetSensitivity();
  v._clipLineTypeState = _clipLineType->GetCombo()->GetSensitivity();
  v._clipThicknessState = _clipThickness->GetCombo()->GetSensitivity();
  v._clipDisplayState = _clipDisplay->GetSensitivity();
  v._background2DModeState = _check2DMode->GetSensitivity();
  if (_renderingCombo) v._renderingStyleState = _renderingCombo->GetSensitivity();

  // Groups that were not offered read back as not offered, whatever their
  // never-shown controls hold; otherwise a commit would write them.
  if (Hidden(_frameVisu)) v._hideIn3DState = kNotOffered;
  if (Hidden(_forceAnnotationFrame)) v._forceAnnotationState = kNotOffered;
  if (Hidden(_layoutViewClipping)) {
    v._clippingFrameState = v._backClippingState = v._clipDisplayState = kNotOffered;
    v._clipColorState = v._clipLineTypeState = v._clipThicknessState = kNotOffered;
  }
  if (Hidden(_layoutView)) v._backgroundModeState = v._background2DModeState = kNotOffered;
  if (Hidden(_layoutViewFilter)) v._filterState = kNotOffered;

  v._hideIn3D = IsChecked(_hideIn3D);
  v._forceAnnotation = IsChecked(_forceAnnotation);
  v._clippingFrame = IsChecked(_clippingFrame);
  v._clipDisplay = IsChecked(_clipDisplay);

  v._gridVisibility = _grid->GetVisibility();
  if (v._gridVisibility == ZYNDlgShow) ReadGrid(v);

  // The colour, line type and thickness are copied when enabled and otherwise left alone, so a
  // mixed or disabled picker does not put a stray selection into the record.
  if (_clipColor->GetCombo()->GetSensitivity() == ZYNDlgEnable) {
    unsigned int red = 0, green = 0, blue = 0;
    if (_clipColor->GetSelectedColor(red, green, blue)) {
      v._clipColorRed = static_cast<int>(red);
      v._clipColorGreen = static_cast<int>(green);
      v._clipColorBlue = static_cast<int>(blue);
    }
  }
  if (_clipLineType->GetCombo()->GetSensitivity() == ZYNDlgEnable) v._clipLineType = _clipLineType->GetSelect();
  if (_clipThickness->GetCombo()->GetSensitivity() == ZYNDlgEnable) v._clipThickness = _clipThickness->GetSelect();

  v._backClipping = IsChecked(_backClipping);
  v._background2DMode = IsChecked(_check2DMode);
  // The record counts lines from 1 and the combo from 0: the third line is index 2 and is recorded
  // as 3. ShowValues subtracts the one again.
  v._filterIndex = _comboName->GetSelect() + 1;
  v._backgroundModeIndex = _comboVisu->GetSelect() + 1;

  // The combo is optional, hence its own null test; Shown covers a missing frame. When the section
  // is not on display, _renderingAvailable is left as the caller had it.
  if (_renderingCombo && Shown(_renderingStyleFrame)) ReadRenderingStyle(v);

  if (Shown(_subViewsFrame)) {
    v._subViewsAvailable = true;
    v._displaySubViews = IsChecked(_displaySubViews);
    v._subViewsState = _displaySubViews->GetSensitivity();
  }

  if (Shown(_boundariesTool)) ReadBoundaries(v);
  return S_OK;
}

// Runs when the grid section is shown. For each control the state is copied first, and a mixed one
// leaves its value field untouched, because what the control then holds stands for no common value
// of the views.
void ZYN2DLVisualizationFrame::ReadGrid(ZYN2DLVisualizationValues& v) const {
  v._gridDisplayState = _gridDisplay->GetSensitivity();
  if (v._gridDisplayState != ZYNDlgMixed) v._gridDisplay = IsChecked(_gridDisplay);

  v._gridSupportState = Hidden(_gridCombo) ? kNotOffered : _gridCombo->GetSensitivity();
  if (v._gridSupportState != kNotOffered && v._gridSupportState != ZYNDlgMixed)
    v._gridSupportName = SelectedText(_gridCombo);

  // The reference members make the loop write straight into the record, so each row has to name
  // the state and value of the same side as its check box.
  struct Label {
    ZYNDlgCheckButton* check;
    int& state;
    bool& value;
  };
  const Label labels[] = {{_gridLabelTop, v._gridLabelTopState, v._gridLabelTop},
                          {_gridLabelBottom, v._gridLabelBottomState, v._gridLabelBottom},
                          {_gridLabelLeft, v._gridLabelLeftState, v._gridLabelLeft},
                          {_gridLabelRight, v._gridLabelRightState, v._gridLabelRight}};
  for (const Label& label : labels) {
    label.state = label.check->GetSensitivity();
    if (label.state != ZYNDlgMixed) label.value = IsChecked(label.check);
  }

  v._gridFontNameState = _fontNameCombo->GetSensitivity();
  if (v._gridFontNameState != ZYNDlgMixed) v._gridFontName = SelectedText(_fontNameCombo);

  v._gridFontSizeState = _fontSizeCombo->GetSensitivity();
  if (v._gridFontSizeState != ZYNDlgMixed) {
    // A chosen line gives its own number; without one, the text typed into the field is used. A
    // value of 0.0035 from either becomes 3.5 in the record.
    int selected = _fontSizeCombo->GetSelect();
    double value = selected >= 0 ? _fontSizeCombo->GetLine(selected) : _fontSizeCombo->GetField();
    v._gridFontSize = ToMillimetres(value);
  }

  v._gridLabelReferenceState = _labelReferenceCombo->GetSensitivity();
  // The index itself is recorded: 0 for the sheet and 1 for the view, from the order in which
  // ShowGrid adds the lines.
  if (v._gridLabelReferenceState != ZYNDlgMixed) v._gridLabelReference = _labelReferenceCombo->GetSelect();

  v._gridOverrunState = _overrunEditor->GetSensitivity();
  if (v._gridOverrunState != ZYNDlgMixed) v._gridOverrun = ToMillimetres(_overrunEditor->GetValue());

  v._gridAutoSizeState = _autoGridSize->GetSensitivity();
  if (v._gridAutoSizeState != ZYNDlgMixed) v._gridAutoSize = IsChecked(_autoGridSize);
}

// The text on display decides. For shading the mode is 1 and replaces the views' mode, for hidden
// lines it is 32 and does not replace, and for the custom line it is _customViewMode. A text that
// matches none leaves _renderingMode as it was. The lines were filled from the same catalogue, so
// the comparison does not depend on the language in use.
void ZYN2DLVisualizationFrame::ReadRenderingStyle(ZYN2DLVisualizationValues& v) const {
  v._renderingAvailable = true;
  v._replaceRenderingMode = true;
  ZYNUnicodeString text = SelectedText(_renderingCombo);
  for (const ReadStyle& style : kReadStyles)
    if (text == Message(style.key)) {
      v._renderingMode = style.custom ? _customViewMode : style.mode;
      v._replaceRenderingMode = style.replace;
      break;
    }
  v._renderingStyleState = _renderingCombo->GetSensitivity();
}

// The two parts are independent: either can be shown without the other, and each has its own
// availability flag.
void ZYN2DLVisualizationFrame::ReadBoundaries(ZYN2DLVisualizationValues& v) const {
  if (Shown(_boundVisProp)) {
    v._boundPropertiesAvailable = true;
    v._boundDisplayAllState = _boundDisplayAll->GetSensitivity();
    v._boundColorState = _boundColor->GetCombo()->GetSensitivity();
    v._boundLineTypeState = _boundLineType->GetCombo()->GetSensitivity();
    v._boundThicknessState = _boundThickness->GetCombo()->GetSensitivity();
    v._boundDisplayAll = IsChecked(_boundDisplayAll);
    unsigned int red = 255, green = 255, blue = 255;
    // A failed read may have left the three components half-written, so all go back to white.
    if (!_boundColor->GetSelectedColor(red, green, blue)) red = green = blue = 255;
    v._boundColorRed = static_cast<int>(red);
    v._boundColorGreen = static_cast<int>(green);
    v._boundColorBlue = static_cast<int>(blue);
    v._boundLineType = _boundLineType->GetSelect();
    v._boundThickness = _boundThickness->GetSelect();
  }
  if (!Shown(_boundDisplay)) return;
  v._boundDisplayAvailable = true;
  v._boundDisplayFirstState = _boundDisplayFirst->GetSensitivity();
  v._boundDisplaySecondState = _boundDisplaySecond->GetSensitivity();
  v._boundDisplayFirst = IsChecked(_boundDisplayFirst);
  v._boundDisplaySecond = IsChecked(_boundDisplaySecond);
}

HRESULT ZYN2DLVisualizationFrame::SetValues(const ZYN2DLVisualizationValues& v) {
  if (!HasAllControls()) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Showing a record is no change of the user's, whatever the controls
  // notify meanwhile.
  const unsigned char modified = _modified;
  const unsigned char modifiedApartFromCustom = _modifiedApartFromCustom;
  HRESULT result = ShowValues(v);
  // The flags are restored on failure as well, since ShowValues can stop after some controls have
  // already been filled.
  _modified = modified;
  _modifiedApartFromCustom = modifiedApartFromCustom;
  return result;
}

// Lays the page out, then fills it. The groups are detached and hidden, the offered ones are
// stacked again, and the controls get their values group by group. A failure in the grid or the
// rendering style returns at once, so the groups handled after it are not filled from this record.
HRESULT ZYN2DLVisualizationFrame::ShowValues(const ZYN2DLVisualizationValues& v) {
  // Remembered in a member because GetValues derives _allViewsLocked from it.
  _lockSensitivity = v._allViewsLocked ? ZYNDlgDisable : ZYNDlgEnable;
  for (ZYNDialog* section :
       {static_cast<ZYNDialog*>(_layoutView), static_cast<ZYNDialog*>(_layoutViewFilter),
        static_cast<ZYNDialog*>(_grid), static_cast<ZYNDialog*>(_layoutViewClipping),
        static_cast<ZYNDialog*>(_layoutClippingView), static_cast<ZYNDialog*>(_layoutViewBackClipping),
        static_cast<ZYNDialog*>(_renderingStyleFrame), static_cast<ZYNDialog*>(_subViewsFrame),
        static_cast<ZYNDialog*>(_boundariesTool)})
    if (section) section->SetSensitivity(_lockSensitivity);

  // groups and offered are matched by position, eleven entries each, and the order of groups is
  // also the order in which they are stacked on the page. A new group has to be inserted at the
  // same place in both.
  ZYNDialog* const groups[] = {
      _frameVisu,          _forceAnnotationFrame,   _layoutView,          _layoutViewFilter, _layoutViewClipping, _grid,
      _layoutClippingView, _layoutViewBackClipping, _renderingStyleFrame, _subViewsFrame,    _boundariesTool};
  const bool offered[] = {v._hideIn3DState != kNotOffered,
                          v._forceAnnotationState != kNotOffered,
                          v._backgroundModeState != kNotOffered,
                          v._filterState != kNotOffered,
                          v._clippingFrameState != kNotOffered,
                          v._gridVisibility != kNotOffered,
                          v._clipDisplayState != kNotOffered,
                          v._backClippingState != kNotOffered,
                          v._renderingAvailable,
                          v._subViewsAvailable,
                          v._boundPropertiesAvailable || v._boundDisplayAvailable};
  ZYNDialog* shown[std::size(groups)] = {};
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    if (!groups[i]) continue;
    // Groups may still be attached from an earlier record. Detaching them first lets StackGroups
    // attach the offered ones afresh, even when a different set is offered this time.
    RemoveAttachment(groups[i]);
    groups[i]->SetVisibility(ZYNDlgHide);
    if (offered[i]) shown[i] = groups[i];
  }
  StackGroups(this, static_cast<int>(std::size(shown)), shown);

  if (v._hideIn3DState != kNotOffered) SetCheck(_hideIn3D, v._hideIn3D, v._hideIn3DState);
  if (v._forceAnnotationState != kNotOffered) SetCheck(_forceAnnotation, v._forceAnnotation, v._forceAnnotationState);

  if (v._backgroundModeState != kNotOffered) {
    // A mixed state clears the line, because the views have no common mode to show.
    if (v._backgroundModeState == ZYNDlgMixed)
      _comboVisu->ClearSelect();
    else
      SelectIndex(_comboVisu, v._backgroundModeIndex - 1);
    _comboVisu->SetSensitivity(v._backgroundModeState);
  }
  if (v._background2DModeState == kNotOffered)
    _check2DMode->SetVisibility(ZYNDlgHide);
  else
    SetCheck(_check2DMode, v._background2DMode, v._background2DModeState);

  if (v._filterState != kNotOffered) {
    _comboName->ClearLine();
    // Names and kinds belong together by position. If the sizes differ the combo stays empty, and
    // SelectIndex below then clears the selection, as no index is valid.
    if (v._filterNames.Size() != v._filterKinds.Size()) {
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "Different lists size");
    } else {
      for (int i = 1; i <= v._filterNames.Size(); ++i) {
        int kind = v._filterKinds[i];
        AddLine(_comboName, v._filterNames[i],
                kind == 1   ? "I_Z3K_DisplayFilter"
                : kind == 0 ? "I_Z3K_MaskFilter"
                            : "I_NoFilter");
      }
    }
    SelectIndex(_comboName, v._filterIndex >= 1 ? v._filterIndex - 1 : -1);
    _comboName->SetSensitivity(v._filterState);
  }

  if (v._gridVisibility != kNotOffered)
    if (HRESULT hr = ShowGrid(v); FAILED(hr)) return hr;

  if (v._clippingFrameState != kNotOffered) SetCheck(_clippingFrame, v._clippingFrame, v._clippingFrameState);

  if (v._clipDisplayState != kNotOffered) {
    SetCheck(_clipDisplay, v._clipDisplay, v._clipDisplayState);
    struct Picker {
      ZYNDlgComboWidget* widget;
      int state;
    };
    const Picker pickers[] = {{_clipColor, v._clipColorState},
                              {_clipLineType, v._clipLineTypeState},
                              {_clipThickness, v._clipThicknessState}};
    // A picker that is mixed keeps its former selection and shows the disagreement by its
    // sensitivity alone; a picker that is not offered is hidden. In both cases its value fields
    // are not read.
    for (const Picker& picker : pickers) {
      ZYNDlgCombo* combo = picker.widget->GetCombo();
      if (picker.state == kNotOffered) combo->SetVisibility(ZYNDlgHide);
      if (picker.state != kNotOffered && picker.state != ZYNDlgMixed) {
        if (picker.widget == _clipColor)
          _clipColor->SetSelectedColor(static_cast<unsigned int>(v._clipColorRed),
                                       static_cast<unsigned int>(v._clipColorGreen),
                                       static_cast<unsigned int>(v._clipColorBlue));
        else if (picker.widget == _clipLineType)
          _clipLineType->SetSelect(static_cast<unsigned int>(v._clipLineType));
        else
          _clipThickness->SetSelect(static_cast<unsigned int>(v._clipThickness));
      }
      combo->SetSensitivity(picker.state);
    }
  }

  if (v._backClippingState != kNotOffered) SetCheck(_backClipping, v._backClipping, v._backClippingState);

  if (_renderingCombo && v._renderingAvailable)
    if (HRESULT hr = ShowRenderingStyle(v); FAILED(hr)) return hr;

  if (v._subViewsAvailable) {
    if (v._subViewsState != ZYNDlgMixed) _displaySubViews->SetState(CheckState(v._displaySubViews), 0);
    _displaySubViews->SetSensitivity(v._subViewsState);
  }

  if (v._boundPropertiesAvailable || v._boundDisplayAvailable) ShowBoundaries(v);
  return S_OK;
}

// Fills the section and stops early in two cases: lists of different length are an error, while
// disabled options are a normal end after the display check box and the support combo have been
// set.
HRESULT ZYN2DLVisualizationFrame::ShowGrid(const ZYN2DLVisualizationValues& v) {
  // With the combo hidden further down nothing follows the title, so the text without a colon is
  // used.
  if (v._gridSupportState == kNotOffered) _gridDisplay->SetTitle(Message("3DGridDisplayTitleWithoutColon"));
  _gridDisplay->SetSensitivity(v._gridDisplayState);
  if (v._gridDisplayState != ZYNDlgMixed) _gridDisplay->SetState(CheckState(v._gridDisplay), 0);

  if (v._gridSupportNames.Size() != v._gridSupportIcons.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  _gridCombo->ClearLine();
  for (int i = 1; i <= v._gridSupportNames.Size(); ++i)
    AddLine(_gridCombo, v._gridSupportNames[i], v._gridSupportIcons[i]);
  // Four outcomes, in this order: hidden when no support is offered, mixed when the views disagree
  // or there is nothing to choose, the named support selected, and mixed again when no name is
  // given.
  if (v._gridSupportState == kNotOffered)
    _gridCombo->SetVisibility(ZYNDlgHide);
  else if (v._gridSupportState == ZYNDlgMixed || v._gridSupportNames.Size() == 0)
    _gridCombo->SetSensitivity(ZYNDlgMixed);
  else if (!v._gridSupportName.IsNull())
    _gridCombo->SetSelect(v._gridSupportName);
  else
    _gridCombo->SetSensitivity(ZYNDlgMixed);
  // No support to choose while the grid is not displayed.
  if (!v._gridDisplay && v._gridDisplayState == ZYNDlgEnable) _gridCombo->SetSensitivity(ZYNDlgDisable);

  // Returning here leaves the label, font, size and overrun controls with their earlier contents,
  // now disabled.
  if (!v._gridOptionsEnabled) {
    DisableGridOptions();
    return S_OK;
  }

  struct Label {
    ZYNDlgCheckButton* check;
    int state;
    bool value;
  };
  const Label labels[] = {{_gridLabelTop, v._gridLabelTopState, v._gridLabelTop},
                          {_gridLabelLeft, v._gridLabelLeftState, v._gridLabelLeft},
                          {_gridLabelBottom, v._gridLabelBottomState, v._gridLabelBottom},
                          {_gridLabelRight, v._gridLabelRightState, v._gridLabelRight}};
  for (const Label& label : labels) {
    label.check->SetSensitivity(label.state);
    // The 1 asks for a notification, so ModifyCB may run for these check boxes; SetValues restores
    // the modified flags afterwards.
    if (label.state != ZYNDlgMixed) label.check->SetState(CheckState(label.value), 1);
  }

  _fontNameCombo->ClearLine();
  for (int i = 1; i <= v._fontNames.Size(); ++i) _fontNameCombo->SetLine(v._fontNames[i], -1, 64);
  // An empty list is treated like disagreement: the mixed state makes ReadGrid skip the name
  // instead of recording an empty one.
  if (v._gridFontNameState == ZYNDlgMixed || v._fontNames.Size() == 0)
    _fontNameCombo->SetSensitivity(ZYNDlgMixed);
  else
    _fontNameCombo->SetSelect(v._gridFontName);

  _fontSizeCombo->ClearLine();
  // Lines and selection go through the same conversion, so the selected size equals the matching
  // line: 3.5 is added and selected as 0.0035.
  for (int i = 1; i <= v._fontSizes.Size(); ++i) _fontSizeCombo->SetLine(ToMKS(v._fontSizes[i]), -1, 64);
  if (v._gridFontSizeState != ZYNDlgMixed && v._fontSizes.Size() > 0)
    _fontSizeCombo->SetSelect(ToMKS(v._gridFontSize));
  else
    _fontSizeCombo->SetSensitivity(ZYNDlgMixed);

  _labelReferenceCombo->ClearLine();
  // ReadGrid records the index, so the sheet has to stay first and the view second.
  AddLine(_labelReferenceCombo, Message("3DGridLabelReferenceSheet"), "I_Z3K_Sheet");
  AddLine(_labelReferenceCombo, Message("3DGridLabelReferenceView"), "I_Z3K_View");
  if (v._gridLabelReferenceState != ZYNDlgMixed) {
    if (v._gridLabelReferenceState == ZYNDlgDisable) _labelReferenceCombo->SetSensitivity(ZYNDlgDisable);
    SelectIndex(_labelReferenceCombo, v._gridLabelReference);
  } else {
    _labelReferenceCombo->SetSensitivity(ZYNDlgMixed);
  }

  _overrunEditor->SetSensitivity(v._gridOverrunState);
  if (v._gridOverrunState != ZYNDlgMixed) _overrunEditor->SetValue(ToMKS(v._gridOverrun));

  _autoGridSize->SetSensitivity(v._gridAutoSizeState);
  if (v._gridAutoSizeState != ZYNDlgMixed) _autoGridSize->SetState(CheckState(v._gridAutoSize), 1);
  return S_OK;
}

// The lines have to exist before one can be selected, and the sensitivity comes last so that it
// describes the selection just made.
HRESULT ZYN2DLVisualizationFrame::ShowRenderingStyle(const ZYN2DLVisualizationValues& v) {
  _renderingCombo->ClearLine();
  ZYNListValZYNString icons;
  GetRenderingStyleIcons(v._renderingStyles, icons);
  // A style without a known icon would shift the icons against the names, so a difference in size
  // ends the method.
  if (icons.Size() != v._renderingStyles.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (int i = 1; i <= v._renderingStyles.Size(); ++i)
    AddLine(_renderingCombo, Message(v._renderingStyles[i].c_str()), icons[i]);
  _renderingCombo->SetVisibleTextWidth(30);

  if (v._renderingStyleState != ZYNDlgMixed) {
    ZYNString key = GetRenderingStyleKey(v._renderingMode);
    int place = v._renderingStyles.Locate(key);
    if (place < 1) {
      key = "RenderStyleOnViewCustom";
      place = v._renderingStyles.Locate(key);
    }
    SelectIndex(_renderingCombo, place - 1);
    _savedRenderingText = Message(key.c_str());
    // The custom mode starts from the views' own mode, so that reading back the custom line
    // without editing it returns _repViewMode.
    _customViewMode = v._repViewMode;
    if (_viewModePanel) {
      _viewModePanel->SetRepViewMode(v._repViewMode);
      _viewModePanel->SetLayoutViewMode(v._layoutViewMode);
    }
  } else {
    _renderingCombo->ClearSelect();
  }
  _renderingCombo->SetSensitivity(v._renderingStyleState);
  return S_OK;
}

// Both frames are filled whether or not they are offered; ReadBoundaries later skips the hidden
// ones. They are detached first because an earlier record may have stacked them differently.
void ZYN2DLVisualizationFrame::ShowBoundaries(const ZYN2DLVisualizationValues& v) {
  for (ZYNDialog* frame : {_boundVisProp, _boundDisplay}) {
    _boundaries->RemoveAttachment(frame);
    frame->SetVisibility(ZYNDlgHide);
  }
  ZYNDialog* const shown[] = {v._boundPropertiesAvailable ? _boundVisProp : nullptr,
                              v._boundDisplayAvailable ? _boundDisplay : nullptr};
  StackGroups(_boundaries, 2, shown);

  _boundDisplayAll->SetState(CheckState(v._boundDisplayAll), 0);
  // The record holds these as int and the pickers take unsigned values, so a negative number would
  // arrive as a very large one.
  _boundColor->SetSelectedColor(static_cast<unsigned int>(v._boundColorRed),
                                static_cast<unsigned int>(v._boundColorGreen),
                                static_cast<unsigned int>(v._boundColorBlue));
  _boundLineType->SetSelect(static_cast<unsigned int>(v._boundLineType));
  _boundThickness->SetSelect(static_cast<unsigned int>(v._boundThickness));
  _boundDisplayFirst->SetState(CheckState(v._boundDisplayFirst), 0);
  _boundDisplaySecond->SetState(CheckState(v._boundDisplaySecond), 0);

  // The states follow the values, so that a mixed control ends up mixed whatever setting its value
  // did to it.
  _boundDisplayAll->SetSensitivity(v._boundDisplayAllState);
  _boundColor->GetCombo()->SetSensitivity(v._boundColorState);
  _boundLineType->GetCombo()->SetSensitivity(v._boundLineTypeState);
  _boundThickness->GetCombo()->SetSensitivity(v._boundThicknessState);
  _boundDisplayFirst->SetSensitivity(v._boundDisplayFirstState);
  _boundDisplaySecond->SetSensitivity(v._boundDisplaySecondState);
}
