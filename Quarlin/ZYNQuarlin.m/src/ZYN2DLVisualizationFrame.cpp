/*
 * Builds the visualization page and reacts to what the user does in it. Build creates one section
 * after another and ends by registering callbacks; from then on a change sets the modified flags
 * and turns the touched control from mixed to enabled. The custom rendering style takes a longer
 * path: choosing it opens a panel or a dialog, and closing that either accepts the mode or
 * restores the earlier choice from _savedRenderingText and _savedRenderingState. The sections are
 * stacked and filled later by SetValues, which uses StackGroups and the rendering-style lookups
 * defined here.
 */
#include "ZYN2DLVisualizationFrame.h"

#include "VisViewModePerRepDlg.h"
#include "ZYN2DLRepViewModeFilterPanel.h"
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
#include "ZYNDrwPropertiesControls.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSYPEventHandler.h"
#include "ZYNSysCheck.h"
#include "ZYNVisBaseEnv.h"
#include "ZYNVizViewModes.h"

ZYNQRL_IMPLEMENT_CLASS(ZYN2DLVisualizationFrame, ZYNDlgFrame::MetaObject())

namespace {
constexpr const char* kCatalog = "ZYN2DLVisualizationFrame";
constexpr ZYNDlgStyle kFrameStyle = 0x80000;
constexpr ZYNDlgStyle kGroupStyle = 0x80001;
constexpr ZYNDlgStyle kDropDownStyle = 0x1040000;
constexpr int kLineFlag = 64;
constexpr const char* kCustomStyle = "RenderStyleOnViewCustom";
constexpr double kMinFontSize = 0.2;  // millimetres

ZYNUnicodeString Message(const char* key) { return ZYNMsgCatalog::BuildMessage(kCatalog, key); }

template <class Control>
Control* Place(Control* control, int row, int column, int columns, int rows, int flags) {
  control->SetGridConstraints(row, column, columns, rows, flags);
  return control;
}

// A label showing the empty icon, which keeps a section's first column.
ZYNDlgLabel* IconLabel(ZYNDialog* parent, const char* name, int flags) {
  auto* label = Place(new ZYNDlgLabel(parent, name, 0), 0, 0, 1, 1, flags);
  label->SetIconName("I_Empty", "", "", "", 0);
  return label;
}

ZYNDlgToolsOptionsFrame* Section(ZYNDialog* parent, const char* name, ZYNDlgStyle style, const char* icon) {
  auto* section = new ZYNDlgToolsOptionsFrame(parent, name, ZYNUnicodeString(), style);
  if (*icon) section->SetIconName(icon);
  return section;
}

void AddLine(ZYNDlgCombo* combo, const ZYNUnicodeString& text, const ZYNString& icon) {
  combo->SetLine(text, -1, kLineFlag);
  // The -1 above adds the line at the end, so the new line is the last one: after a third line the
  // count is 3 and the icon goes to index 2.
  combo->SetLineIcon(combo->GetLineCount() - 1, icon);
}

template <class Widget>
Widget* PickerWidget(ZYNDialog* parent, const char* name, int row, int column) {
  auto* widget = Place(new Widget(parent, name, 0), row, column, 1, 1, 2);
  widget->GetCombo()->SetVisibleTextWidth(8);
  return widget;
}

// Callbacks are stored as methods of ZYNCommand. The cast from the derived class is valid as long
// as the method is called on an object of that class, which holds here because the frame registers
// its own methods on itself.
template <class Frame>
ZYNCommand::Method AsMethod(void (Frame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}

struct BackgroundMode {
  const char* key;
  const char* icon;
};
constexpr BackgroundMode kBackgroundModes[] = {
    {"Standard", "I_Skt2DMode"},
    {"Invisible", "I_Skt2DMode-NV"},
    {"Unpickable", "I_Skt2DMode-NP"},
    {"Low_Intensified", "I_Skt2DMode-LI"},
    {"Unpickable_Low_Intensified", "I_Skt2DMode-LINP"},
};

// The rendering styles in the order their texts are matched when a line is
// chosen: the mode the panel opens on and, for the mapped ones, the view mode
// whose key they are.
struct RenderingStyle {
  const char* key;
  const char* icon;
  int panelValue;
  bool mapped;  // the key of the platform's valid form of panelValue
};
// The first entry has to stay the no-style one, since GetRenderingStyleKey returns it by position
// for mode 0. In the text search the first match wins.
constexpr RenderingStyle kRenderingStyles[] = {
    {"NoRenderStyle", "I_Empty", 0, false},
    {"RenderStyleOnViewShading", "I_Shading", 1, true},
    {"RenderStyleOnViewShadingEdges", "I_ShadingWithAllEdges", 3, true},
    {"RenderStyleOnViewEdges", "I_Wireframe", 2, true},
    {"ShadingWithSharpEdgesWithHalfVisibleSmoothEdges", "I_ShadingWithHalfVisibleSmoothEdges", 4099, true},
    {"HRDWithSharpEdgesWithHalfVisibleSmoothEdges", "I_HiddenLineDynamic", 4135, true},
    // The panel opens on the hidden-line bits with their filter flag; the
    // page applies 32 alone (see GetValues).
    {"RenderStyleOnViewHRD", "I_HiddenLineDynamic", 32800, false},
    {kCustomStyle, "I_CustomizeViewMode", 0, false},
};

ZYNUnicodeString SelectedText(const ZYNDlgCombo* combo) {
  ZYNUnicodeString text;
  combo->GetLine(combo->GetSelect(), text);
  return text;
}
}  // namespace

// The style argument is ignored: the frame takes kFrameStyle whatever the creator passes.
ZYN2DLVisualizationFrame::ZYN2DLVisualizationFrame(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle)
    : ZYNDlgFrame(parent, name, kFrameStyle) {}

ZYN2DLVisualizationFrame::~ZYN2DLVisualizationFrame() {
  // The panel lives in the application document and the dialog with its
  // creator: both go when the platform next destroys, never calling back.
  if (_viewModePanel) {
    // Destruction is merely requested and happens later, so the panel is hidden and detached
    // first; until then it must neither stay on screen nor refer to a father that is gone. The
    // same steps serve the dialog below.
    _viewModePanel->SetVisibility(ZYNDlgHide);
    _viewModePanel->SetFather(nullptr);
    _viewModePanel->RequestDelayedDestruction();
    _viewModePanel = nullptr;
  }
  if (_viewModeDialog) {
    _viewModeDialog->SetVisible(false);
    _viewModeDialog->SetFather(nullptr);
    _viewModeDialog->RequestDelayedDestruction();
    _viewModeDialog = nullptr;
  }
}

const char* ZYN2DLVisualizationFrame::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYN2DLVisualizationFrame::IsAKindOf(const char* className) const {
  return className && MetaObject()->IsAKindOf(className);
}

// The platform's lookup counts levels from the object's own class, so the
// base's answer one level up is its answer at this same level.
ZYNString ZYN2DLVisualizationFrame::GetResourceFilename(int level) const {
  // The qualified call to the base is needed: a plain GetResourceFile(level) would reach this
  // class's own version, which calls back here, and the recursion would not end.
  return level <= 0 ? ZYNString(kCatalog) : ZYNDlgFrame::GetResourceFile(level);
}

ZYNString ZYN2DLVisualizationFrame::GetResourceFile(int level) const { return GetResourceFilename(level); }

// Order matters in three ways. A section is created before the controls in its options frame, the
// grid has to succeed before the sections after it are made, and the callbacks come last because
// RegisterCallbacks skips controls that do not exist. If an options frame is missing, its controls
// are not created, and GetValues and SetValues then fail in HasAllControls; the rendering-style
// section is the exception, being optional.
void ZYN2DLVisualizationFrame::Build() {
  _frameVisu = new ZYNDlgFrame(this, "pFrameVisu", kGroupStyle);
  _hideIn3D = Place(new ZYNDlgCheckButton(_frameVisu, "pHideIn3D", 0), 0, 0, 1, 1, 2);
  _forceAnnotationFrame = new ZYNDlgFrame(this, "pForceAnnotationFrame", kGroupStyle);
  _forceAnnotation = Place(new ZYNDlgCheckButton(_forceAnnotationFrame, "pForceAnnotation", 0), 0, 0, 1, 1, 2);

  _layoutView = Section(this, "pLayoutView", 4, "I_Skt2DMode");
  if (ZYNDlgFrame* options = _layoutView->GetOptionsFrame()) {
    _layoutViewIcon = IconLabel(options, "pLabel1", 126);
    _backgroundLabel = Place(new ZYNDlgLabel(options, "pBackground", 0), 0, 1, 1, 1, 126);
    _comboVisu = Place(new ZYNDlgCombo(options, "pComboVisu", kDropDownStyle), 0, 2, 1, 1, 126);
    for (const BackgroundMode& mode : kBackgroundModes) AddLine(_comboVisu, Message(mode.key), mode.icon);
    _check2DMode = Place(new ZYNDlgCheckButton(options, "p2DVisualizationMode", 0), 1, 1, 2, 1, 2);
  }

  _layoutViewFilter = Section(this, "pLayoutViewFilter", 4, "I_Z3K_LayoutViewFilter");
  if (ZYNDlgFrame* options = _layoutViewFilter->GetOptionsFrame()) {
    _filterIcon = IconLabel(options, "pLabel2", 126);
    _filterNameLabel = Place(new ZYNDlgLabel(options, "pFilterName", 0), 0, 1, 1, 1, 2);
    _comboName = Place(new ZYNDlgCombo(options, "pComboName", kDropDownStyle), 0, 2, 1, 1, 4);
  }

  _grid = Section(this, "p3DGrid", 4, "I_3DWSupport");
  // A grid group that cannot be completed leaves the page unfinished.
  if (!BuildGrid(_grid->GetOptionsFrame())) return;

  _layoutViewClipping = Section(this, "pLayoutViewClipping", 4, "I_Z3K_ActivateClippingFrame");
  if (ZYNDlgFrame* options = _layoutViewClipping->GetOptionsFrame()) {
    _clippingIcon = IconLabel(options, "pLabel3", 126);
    _clippingFrame = Place(new ZYNDlgCheckButton(options, "pClippingFrame", 0), 0, 1, 1, 1, 2);
  }

  _layoutClippingView = Section(this, "pLayoutClippingView", 4, "I_Z3K_ClipView");
  if (ZYNDlgFrame* options = _layoutClippingView->GetOptionsFrame()) {
    _clipViewIcon = IconLabel(options, "pLabel4", 126);
    _clipDisplay = Place(new ZYNDlgCheckButton(options, "pClippingViewDisplay", 0), 0, 1, 1, 1, 2);
    _clipProperties = Place(new ZYNDlgFrame(options, "pFrmClippingProperties", kGroupStyle), 1, 1, 1, 1, 2);
    _clipColorLabel = Place(new ZYNDlgLabel(_clipProperties, "pLabelColor", 0), 0, 0, 1, 1, 2);
    _clipLineTypeLabel = Place(new ZYNDlgLabel(_clipProperties, "pLabelLType", 0), 0, 1, 1, 1, 2);
    _clipThicknessLabel = Place(new ZYNDlgLabel(_clipProperties, "pLabelLThickness", 0), 0, 2, 1, 1, 2);
    _clipColor = PickerWidget<ZYNComboColor>(_clipProperties, "pComboColor", 1, 0);
    // White stands in the picker until SetValues brings a defined colour; a mixed state leaves it
    // as it is.
    _clipColor->SetSelectedColor(255, 255, 255);
    _clipLineType = PickerWidget<ZYNComboDashed>(_clipProperties, "_comboLineType", 1, 1);
    _clipLineType->AddOtherType("S_DrwBreakLine8", 1);
    _clipThickness = PickerWidget<ZYNComboWeight>(_clipProperties, "pComboThickness", 1, 2);
  }

  _layoutViewBackClipping = Section(this, "pLayoutViewBackClipping", 4, "I_Z3K_ActivateBackClippingPlane");
  if (ZYNDlgFrame* options = _layoutViewBackClipping->GetOptionsFrame()) {
    _backClippingIcon = IconLabel(options, "pLabel5", 126);
    _backClipping = Place(new ZYNDlgCheckButton(options, "pBackClippingPlane", 0), 0, 1, 1, 1, 2);
  }

  _renderingStyleFrame = Section(this, "LayoutRenderingStyle", 4, "I_ShadingWithAllEdges");
  if (ZYNDlgFrame* options = _renderingStyleFrame->GetOptionsFrame()) {
    _renderingIcon = IconLabel(options, "pEmptyLabelRenderingStyle", 126);
    _renderingCombo = Place(new ZYNDlgCombo(options, "pComboRenderingStyle", kDropDownStyle), 0, 1, 1, 1, 126);
    // Either the dialog or the panel is set up for editing a custom mode, not both. Create may
    // return null, and then neither exists: the custom style can still be chosen, but nothing
    // opens for it. Both start hidden and are shown by RenderingStyleSelectCB.
    if (ZYNVisBaseEnv::IsAppearanceViewModeActivated()) {
      _viewModeDialog = VisViewModePerRepDlg::Create(this, 0, 0, true);
      if (_viewModeDialog) _viewModeDialog->SetVisible(false);
    } else {
      _viewModePanel = new ZYN2DLRepViewModeFilterPanel(false);
      _viewModePanel->SetVisibility(ZYNDlgHide);
      _viewModePanel->SetFather(this);
    }
  }

  _subViewsFrame = Section(this, "MPSV", 6, "");
  if (ZYNDlgFrame* options = _subViewsFrame->GetOptionsFrame())
    _displaySubViews = Place(new ZYNDlgCheckButton(options, "pChkDisplaySubViews", 0), 0, 0, 1, 1, 2);

  _boundariesTool = Section(this, "toolBoundaries", 4, "I_2DLSectionBoundaries");
  if (ZYNDlgFrame* options = _boundariesTool->GetOptionsFrame()) {
    _boundaries = Place(new ZYNDlgFrame(options, "frmBoundaries", 0xc0000), 0, 0, 1, 1, 2);
    _boundVisProp = new ZYNDlgFrame(_boundaries, "frmVisProp", 0xc0001);
    _boundVisPropIcon = IconLabel(_boundVisProp, "invLbl", 2);
    _boundDisplayAll = Place(new ZYNDlgCheckButton(_boundVisProp, "chkBoundDisplayAll", 0), 0, 1, 3, 1, 2);
    _boundColorLabel = Place(new ZYNDlgLabel(_boundVisProp, "boundColor", 0), 1, 1, 1, 1, 2);
    _boundLineTypeLabel = Place(new ZYNDlgLabel(_boundVisProp, "boundLineType", 0), 1, 2, 1, 1, 2);
    _boundThicknessLabel = Place(new ZYNDlgLabel(_boundVisProp, "boundThickness", 0), 1, 3, 1, 1, 2);
    _boundColor = PickerWidget<ZYNComboColor>(_boundVisProp, "cmbBoundColor", 2, 1);
    _boundColor->SetSelectedColor(255, 255, 255);
    _boundLineType = PickerWidget<ZYNComboDashed>(_boundVisProp, "cmbBoundLineType", 2, 2);
    _boundThickness = PickerWidget<ZYNComboWeight>(_boundVisProp, "cmbBoundThickness", 2, 3);
    _boundDisplay = new ZYNDlgFrame(_boundaries, "frmBoundDisplay", 0xc0001);
    _boundDisplayIcon = IconLabel(_boundDisplay, "invLbl", 126);
    _boundDisplayFirst = Place(new ZYNDlgCheckButton(_boundDisplay, "chkBoundDisplayFst", 0), 0, 1, 1, 1, 2);
    _boundDisplaySecond = Place(new ZYNDlgCheckButton(_boundDisplay, "chkBoundDisplaySnd", 0), 1, 1, 1, 1, 2);
  }

  RegisterCallbacks();
}

// Returns false when there is no options frame, before any control is created; Build then stops
// and registers no callbacks.
bool ZYN2DLVisualizationFrame::BuildGrid(ZYNDialog* options) {
  if (!options) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  _gridDisplay = Place(new ZYNDlgCheckButton(options, "p3DGridDisplay", 0), 0, 1, 2, 1, 2);
  _gridDisplay->SetTitle(Message("3DGridDisplayTitle"));
  _gridCombo = Place(new ZYNDlgCombo(options, "p3DGridCombo", kDropDownStyle), 0, 3, 4, 1, 6);
  _gridLabelPos = Place(new ZYNDlgLabel(options, "p3DGridLabelPos", 0), 1, 1, 5, 1, 2);
  // IconLabel places the label at row 0, column 0; the outer Place moves it to row 2, column 1,
  // beside the label check boxes.
  _gridIcon = Place(IconLabel(options, "pLabel1", 126), 2, 1, 1, 1, 126);
  _gridLabelTop = Place(new ZYNDlgCheckButton(options, "p3DGridLabelTop", 0), 2, 2, 2, 1, 2);
  _gridLabelLeft = Place(new ZYNDlgCheckButton(options, "p3DGridLabelLeft", 0), 2, 4, 1, 1, 2);
  _fontNameLabel = Place(new ZYNDlgLabel(options, "pFontNameLabel", 0), 2, 5, 1, 1, 126);
  _fontNameCombo = Place(new ZYNDlgCombo(options, "p3DGridFontNameCombo", 0x40000), 2, 6, 1, 1, 4);
  _fontNameCombo->SetVisibleTextWidth(12);
  _gridLabelBottom = Place(new ZYNDlgCheckButton(options, "p3DGridLabelBottom", 0), 3, 2, 2, 1, 2);
  _gridLabelRight = Place(new ZYNDlgCheckButton(options, "p3DGridLabelRight", 0), 3, 4, 1, 1, 2);
  _fontSizeLabel = Place(new ZYNDlgLabel(options, "pFontSizeLabel", 0), 3, 5, 1, 1, 126);
  _fontSizeCombo = Place(new ZYNDlgCombo(options, "3DGridFontSizeCombo", 0x160000), 3, 6, 1, 1, 6);
  _fontSizeCombo->SetVisibleTextWidth(8);
  ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(_fontSizeCombo, 1.0, true, 3, 1);
  _labelReferenceLabel = Place(new ZYNDlgLabel(options, "p3DGridLabelPosReferenceLabel", 0), 4, 2, 1, 1, 126);
  _labelReferenceCombo = Place(new ZYNDlgCombo(options, "3DGridLabelPosReferenceCombo", kDropDownStyle), 4, 4, 2, 1, 6);
  _gridSpacer = Place(new ZYNDlgSeparator(options, "pSepSpacer", 0x40000), 5, 1, 1, 1, 6);
  _gridSpacer->SetVisibility(ZYNDlgHide);
  _overrunLabel = Place(new ZYNDlgLabel(options, "p3DGridOverrunLbl", 0), 6, 1, 2, 1, 2);
  _overrunEditor = Place(new ZYNDlgEditor(options, "p3DGridOverrun", 0x20000), 6, 3, 3, 1, 6);
  ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(_overrunEditor, 1.0, true, 2, 1);
  _autoGridSize = Place(new ZYNDlgCheckButton(options, "p3DGridAutoGridSize", 0), 7, 1, 5, 1, 2);
  return true;
}

// Controls without side effects share ModifyCB. The grid check box and the rendering-style combo
// have handlers of their own, because other controls depend on them, and the font size combo has
// two: picking a line goes to ModifyCB, while a typed change goes to FontSizeModifyCB, which also
// applies the minimum. The null tests let the method run when some controls were not created.
void ZYN2DLVisualizationFrame::RegisterCallbacks() {
  const auto modify = AsMethod(&ZYN2DLVisualizationFrame::ModifyCB);
  for (ZYNDlgCheckButton* check :
       {_hideIn3D, _forceAnnotation, _gridLabelTop, _gridLabelBottom, _gridLabelLeft, _gridLabelRight, _autoGridSize,
        _clippingFrame, _clipDisplay, _backClipping, _check2DMode, _displaySubViews, _boundDisplayAll,
        _boundDisplayFirst, _boundDisplaySecond})
    if (check) AddAnalyseNotificationCB(check, check->GetChkBModifyNotification(), modify, nullptr);
  for (ZYNDlgCombo* combo : {_comboVisu, _comboName, _gridCombo, _fontSizeCombo, _fontNameCombo, _labelReferenceCombo})
    if (combo) AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification(), modify, nullptr);
  if (_overrunEditor)
    AddAnalyseNotificationCB(_overrunEditor, _overrunEditor->GetEditModifyNotification(), modify, nullptr);
  // The widgets' inner combos send the selection, whoever forwards it.
  for (ZYNDlgComboWidget* widget : std::initializer_list<ZYNDlgComboWidget*>{
           _clipColor, _clipLineType, _clipThickness, _boundColor, _boundLineType, _boundThickness})
    if (widget) AddAnalyseNotificationCB(nullptr, widget->GetCombo()->GetComboSelectNotification(), modify, nullptr);
  if (_gridDisplay)
    AddAnalyseNotificationCB(_gridDisplay, _gridDisplay->GetChkBModifyNotification(),
                             AsMethod(&ZYN2DLVisualizationFrame::GridDisplayCB), nullptr);
  if (_fontSizeCombo)
    AddAnalyseNotificationCB(_fontSizeCombo, _fontSizeCombo->GetComboModifyNotification(),
                             AsMethod(&ZYN2DLVisualizationFrame::FontSizeModifyCB), nullptr);
  if (_renderingCombo)
    AddAnalyseNotificationCB(_renderingCombo, _renderingCombo->GetComboSelectNotification(),
                             AsMethod(&ZYN2DLVisualizationFrame::RenderingStyleSelectCB), nullptr);
  // OK, Cancel and closing the window all arrive in one callback, which tells them apart by the
  // notification it receives. Without the close registration, closing the window would leave the
  // combo on the custom line with nothing confirmed.
  if (_viewModePanel) {
    const auto close = AsMethod(&ZYN2DLVisualizationFrame::ViewModePanelCloseCB);
    AddAnalyseNotificationCB(_viewModePanel, _viewModePanel->GetDiaOKNotification(), close, nullptr);
    AddAnalyseNotificationCB(_viewModePanel, _viewModePanel->GetDiaCANCELNotification(), close, nullptr);
    AddAnalyseNotificationCB(_viewModePanel, _viewModePanel->GetWindCloseNotification(), close, nullptr);
  }
  if (_viewModeDialog) {
    AddDialogHandler(VisViewModePerRepDlg::GetClosedEvent());
    AddDialogHandler(VisViewModePerRepDlg::GetButtonClickedEvent(ZYNVidButtonOk));
    AddDialogHandler(VisViewModePerRepDlg::GetButtonClickedEvent(ZYNVidButtonCancel));
  }
}

// Release drops the creation reference once the dialog has been given the handler; leaving it out
// would keep the handler alive after the dialog is gone.
void ZYN2DLVisualizationFrame::AddDialogHandler(ZYNSYPEvent* event) {
  if (!ZYNSysCheckPointer(_viewModeDialog, "VisViewModePerRepDlg") || !ZYNSysCheckPointer(event, "event")) return;
  ZYNSYPEventHandler* handler = ZYNSYPMemberEventHandler<ZYN2DLVisualizationFrame>::Create(
      this, &ZYN2DLVisualizationFrame::ViewModeDialogCloseCB);
  if (!handler) return;
  _viewModeDialog->AddHandler(event, handler, 0);
  handler->Release();
}

// Two flags are needed because a custom style is provisional while its panel is open. _modified
// says that there is something to apply; _modifiedApartFromCustom says whether that would be true
// without the pending custom choice, and CancelCustomStyle copies it back into _modified.
void ZYN2DLVisualizationFrame::MarkModified() {
  _modified = 1;
  _modifiedApartFromCustom = 1;
}

void ZYN2DLVisualizationFrame::ModifyCB(ZYNCommand* sender, ZYNNotification*, void*) {
  MarkModified();
  ZYNDialog* control = nullptr;
  // The pickers are dialogs themselves, so they have to be tested before the general cast: that
  // cast would yield the picker, while its state is kept on the inner combo that GetValues reads.
  if (auto* color = dynamic_cast<ZYNComboColor*>(sender))
    control = color->GetCombo();
  else if (auto* dashed = dynamic_cast<ZYNComboDashed*>(sender))
    control = dashed->GetCombo();
  else if (auto* weight = dynamic_cast<ZYNComboWeight*>(sender))
    control = weight->GetCombo();
  else
    control = dynamic_cast<ZYNDialog*>(sender);
  if (!control) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // A control that showed disagreement is defined once the user touched it.
  control->SetSensitivity(ZYNDlgEnable);
}

// The support combo follows the check box: enabled when it is ticked, disabled otherwise. ShowGrid
// also disables the combo when a record says that the grid is not displayed.
void ZYN2DLVisualizationFrame::GridDisplayCB(ZYNCommand* sender, ZYNNotification*, void*) {
  MarkModified();
  auto* check = dynamic_cast<ZYNDlgCheckButton*>(sender);
  if (!_gridCombo || !check) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  check->SetSensitivity(ZYNDlgEnable);
  _gridCombo->SetSensitivity(check->GetState() == ZYNDlgCheck ? ZYNDlgEnable : ZYNDlgDisable);
}

void ZYN2DLVisualizationFrame::FontSizeModifyCB(ZYNCommand* sender, ZYNNotification*, void*) {
  auto* combo = dynamic_cast<ZYNDlgCombo*>(sender);
  if (!combo) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  MarkModified();
  // The field is an MKS length and the limit is in millimetres. Typing 0.1 mm gives 0.0001, which
  // becomes 0.1, is raised to 0.2 and is written back as 0.0002; 3.5 mm keeps its value.
  double millimetres = ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuMillimetre, combo->GetField());
  // Written so that a typed text that is not a number goes up to the minimum
  // too.
  if (!(millimetres >= kMinFontSize)) millimetres = kMinFontSize;
  SetField(combo, ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, millimetres));
  combo->SetSensitivity(ZYNDlgEnable);
}

// A standard style is a complete change at once: both flags are set, its text becomes the point to
// which a later cancel returns, and the panel or dialog is preset to it. The custom style sets
// _modified alone and leaves the rest to the close callbacks.
void ZYN2DLVisualizationFrame::RenderingStyleSelectCB(ZYNCommand*, ZYNNotification*, void*) {
  if (!_renderingCombo) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _modified = 1;
  // Has to be read before the next line enables the combo, or CancelCustomStyle could not tell
  // that the views disagreed.
  _savedRenderingState = _renderingCombo->GetSensitivity();
  _renderingCombo->SetSensitivity(ZYNDlgEnable);
  ZYNUnicodeString text = SelectedText(_renderingCombo);
  if (text == Message(kCustomStyle)) {
    // Counts as a change only once the panel or dialog is confirmed.
    if (_viewModePanel)
      _viewModePanel->SetVisibility(ZYNDlgShow);
    else if (_viewModeDialog)
      _viewModeDialog->SetVisible(true);
    return;
  }
  _modifiedApartFromCustom = 1;
  _savedRenderingText = text;
  // Stays 0 when no text matches. Choosing the edges style, for example, presets the panel to 2,
  // so that a custom edit started afterwards begins from that style.
  int panelValue = 0;
  for (const RenderingStyle& style : kRenderingStyles)
    if (text == Message(style.key)) {
      panelValue = style.panelValue;
      break;
    }
  if (_viewModePanel)
    _viewModePanel->SetRepViewMode(panelValue);
  else if (_viewModeDialog)
    _viewModeDialog->SetRepViewMode(panelValue);
}

void ZYN2DLVisualizationFrame::ViewModePanelCloseCB(ZYNCommand*, ZYNNotification* notification, void*) {
  if (!_renderingCombo || !_viewModePanel) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _viewModePanel->SetVisibility(ZYNDlgHide);
  if (notification != _viewModePanel->GetDiaOKNotification()) {
    CancelCustomStyle();
    return;
  }
  AcceptCustomStyle(_viewModePanel->GetRepViewMode());
}

// The dialog is hidden before the arguments are checked, so it disappears even if the event turns
// out to be unusable. Events are compared by pointer, which relies on GetButtonClickedEvent
// returning the same object here as it did at registration.
void ZYN2DLVisualizationFrame::ViewModeDialogCloseCB(ZYNBaseUnknown*, ZYNSYPEventArgs* arguments) {
  if (_viewModeDialog) _viewModeDialog->SetVisible(false);
  if (!arguments || !arguments->GetEvent() || !_renderingCombo || !_viewModeDialog) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (arguments->GetEvent() != VisViewModePerRepDlg::GetButtonClickedEvent(ZYNVidButtonOk)) {
    CancelCustomStyle();
    return;
  }
  AcceptCustomStyle(_viewModeDialog->GetRepViewMode());
}

// Undoes what choosing the custom line did. On an otherwise untouched page _modified goes from 1
// back to 0; if another control was changed earlier, _modifiedApartFromCustom is 1 and the page
// stays modified. Both callers have already checked _renderingCombo.
void ZYN2DLVisualizationFrame::CancelCustomStyle() {
  _modified = _modifiedApartFromCustom;
  // In the mixed state no single style was shown, so there is no text to go back to.
  if (_savedRenderingState == ZYNDlgMixed)
    _renderingCombo->ClearSelect();
  else
    _renderingCombo->SetSelect(_savedRenderingText);
  _renderingCombo->SetSensitivity(_savedRenderingState);
}

void ZYN2DLVisualizationFrame::AcceptCustomStyle(int mode) {
  _modifiedApartFromCustom = 1;
  _savedRenderingText = Message(kCustomStyle);
  // Kept even if the combo ends up on a standard line: ReadRenderingStyle takes this value for the
  // custom line and the table's own mode for the others.
  _customViewMode = mode;
  // A custom mode equal to a standard style shows that style.
  _renderingCombo->SetSelect(Message(GetRenderingStyleKey(_customViewMode).c_str()));
  _renderingCombo->SetSensitivity(ZYNDlgEnable);
}

// A style missing from the table adds no icon, so icons ends up shorter than styles;
// ShowRenderingStyle compares the two sizes to notice this. The lists count from 1.
void ZYN2DLVisualizationFrame::GetRenderingStyleIcons(const ZYNListValZYNString& styles,
                                                      ZYNListValZYNString& icons) const {
  for (int i = 1; i <= styles.Size(); ++i)
    for (const RenderingStyle& style : kRenderingStyles)
      if (styles[i] == style.key) {
        icons.Append(style.icon);
        break;
      }
}

// Turns a mode into the key of its style. Zero is settled first; each mapped style is then
// compared through the platform's valid form of its panel value, not the raw number, and whatever
// matches none is custom. The hidden-line style is not mapped, so its key does not come back from
// here.
ZYNString ZYN2DLVisualizationFrame::GetRenderingStyleKey(int mode) const {
  if (mode == 0) return kRenderingStyles[0].key;
  for (const RenderingStyle& style : kRenderingStyles)
    if (style.mapped && mode == ZYNVizGetValidRepFilterViewMode(style.panelValue, 1, 0)) return style.key;
  return kCustomStyle;
}

// All the pointers are checked before the first control is disabled, so a missing one leaves the
// group as it was. _gridDisplay is not in the list and is left alone.
void ZYN2DLVisualizationFrame::DisableGridOptions() {
  ZYNDialog* const options[] = {_gridCombo,     _gridLabelPos,  _gridIcon,       _gridLabelTop,  _gridLabelBottom,
                                _gridLabelLeft, _fontNameLabel, _gridLabelRight, _fontSizeLabel, _fontNameCombo,
                                _fontSizeCombo, _overrunLabel,  _overrunEditor,  _autoGridSize};
  for (ZYNDialog* option : options)
    if (!option) {
      ZYNQRL_ASSERT_POINTER();
      return;
    }
  for (ZYNDialog* option : options) option->SetSensitivity(ZYNDlgDisable);
}

// Null entries are skipped and leave no gap: for a first group, a null and a third group, the
// third is inserted straight after the first. The groups must already be detached from the
// container, which ShowValues and ShowBoundaries see to before calling.
void ZYN2DLVisualizationFrame::StackGroups(ZYNDialog* container, int count, ZYNDialog* const* groups) {
  if (!container || !groups) return;
  ZYNDialog* previous = nullptr;
  for (int i = 0; i < count; ++i) {
    ZYNDialog* group = groups[i];
    if (!group) continue;
    if (!previous) {
      container->SetVerticalAttachment(0, ZYNDlgAttachStart, group);
      container->SetVerticalAttachment(1, ZYNDlgAttachEnd, group);
    } else {
      container->InsertAttachmentAfter(previous, group);
    }
    group->SetVisibility(ZYNDlgShow);
    previous = group;
  }
}
