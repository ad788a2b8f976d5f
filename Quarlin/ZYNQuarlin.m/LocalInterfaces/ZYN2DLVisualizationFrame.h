// The page frame of the 2D-layout visualisation editor: eleven groups of
// controls (visibility in 3D, forced annotations, background, filter, 3D
// grid, clipping frame, clipping profile, back clipping, rendering style,
// sub-views, section boundaries) that show a values record and fill a fresh
// one from what the user left. A custom rendering style is composed in a
// view-mode panel, or in the per-representation dialog when the appearance
// view modes are active.
#pragma once

#include "ZYN2DLVisualizationValues.h"
#include "ZYNDialog.h"
#include "ZYNLists.h"

class ZYN2DLRepViewModeFilterPanel;
class VisViewModePerRepDlg;
class ZYNComboColor;
class ZYNComboDashed;
class ZYNComboWeight;
class ZYNDlgCheckButton;
class ZYNDlgCombo;
class ZYNDlgEditor;
class ZYNDlgLabel;
class ZYNDlgSeparator;
class ZYNDlgToolsOptionsFrame;
class ZYNSYPEvent;
class ZYNSYPEventArgs;

class ZYN2DLVisualizationFrame : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYN2DLVisualizationFrame)
 public:
  ZYN2DLVisualizationFrame(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style);

  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;
  // The frame's dialog resource file at level 0, the base's above.
  ZYNString GetResourceFilename(int level) const;
  ZYNString GetResourceFile(int level) const override;

  // Creates the controls and registers their callbacks; once, right after
  // construction.
  void Build();
  // Fills a record just constructed: S_OK, or E_UNEXPECTED when a control is
  // missing (the record then holds what was filled).
  HRESULT GetValues(ZYN2DLVisualizationValues& values);
  // Shows a record: S_OK, or E_UNEXPECTED when a control is missing or a
  // pair of lists differs in count. It leaves the modified flag as it was.
  HRESULT SetValues(const ZYN2DLVisualizationValues& values);

  // The icon of each known rendering-style key, in the keys' order; unknown
  // keys give none.
  void GetRenderingStyleIcons(const ZYNListValZYNString& styles, ZYNListValZYNString& icons) const;
  // The rendering-style key that shows a view mode.
  ZYNString GetRenderingStyleKey(int mode) const;
  // Makes every grid option but the label-position reference read-only.
  void DisableGridOptions();
  // Shows the present groups (null entries skipped) one under the other in
  // the container.
  void StackGroups(ZYNDialog* container, int count, ZYNDialog* const* groups);

  // 1 once the user changed a control; the editor applies only then.
  unsigned char _modified = 0;

 protected:
  ~ZYN2DLVisualizationFrame() override;

 private:
  void ModifyCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void GridDisplayCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void FontSizeModifyCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void RenderingStyleSelectCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ViewModePanelCloseCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ViewModeDialogCloseCB(ZYNBaseUnknown* sender, ZYNSYPEventArgs* arguments);

  void MarkModified();
  bool BuildGrid(ZYNDialog* options);
  void RegisterCallbacks();
  void AddDialogHandler(ZYNSYPEvent* event);
  // The combo back on the standard style chosen before the custom one.
  void CancelCustomStyle();
  void AcceptCustomStyle(int mode);
  bool HasAllControls() const;
  HRESULT ShowValues(const ZYN2DLVisualizationValues& values);
  HRESULT ShowGrid(const ZYN2DLVisualizationValues& values);
  HRESULT ShowRenderingStyle(const ZYN2DLVisualizationValues& values);
  void ShowBoundaries(const ZYN2DLVisualizationValues& values);
  void ReadGrid(ZYN2DLVisualizationValues& values) const;
  void ReadRenderingStyle(ZYN2DLVisualizationValues& values) const;
  void ReadBoundaries(ZYN2DLVisualizationValues& values) const;

  ZYNDlgFrame* _frameVisu = nullptr;
  ZYNDlgCheckButton* _hideIn3D = nullptr;
  ZYNDlgFrame* _forceAnnotationFrame = nullptr;
  ZYNDlgCheckButton* _forceAnnotation = nullptr;
  ZYNDlgToolsOptionsFrame* _layoutView = nullptr;
  ZYNDlgLabel* _layoutViewIcon = nullptr;
  ZYNDlgLabel* _backgroundLabel = nullptr;
  ZYNDlgCombo* _comboVisu = nullptr;
  ZYNDlgCheckButton* _check2DMode = nullptr;
  ZYNDlgToolsOptionsFrame* _layoutViewFilter = nullptr;
  ZYNDlgLabel* _filterIcon = nullptr;
  ZYNDlgLabel* _filterNameLabel = nullptr;
  ZYNDlgCombo* _comboName = nullptr;
  ZYNDlgToolsOptionsFrame* _grid = nullptr;
  ZYNDlgCheckButton* _gridDisplay = nullptr;
  ZYNDlgCombo* _gridCombo = nullptr;
  ZYNDlgLabel* _gridLabelPos = nullptr;
  ZYNDlgLabel* _gridIcon = nullptr;
  ZYNDlgCheckButton* _gridLabelTop = nullptr;
  ZYNDlgCheckButton* _gridLabelLeft = nullptr;
  ZYNDlgLabel* _fontNameLabel = nullptr;
  ZYNDlgCombo* _fontNameCombo = nullptr;
  ZYNDlgCheckButton* _gridLabelBottom = nullptr;
  ZYNDlgCheckButton* _gridLabelRight = nullptr;
  ZYNDlgLabel* _fontSizeLabel = nullptr;
  ZYNDlgCombo* _fontSizeCombo = nullptr;
  ZYNDlgLabel* _labelReferenceLabel = nullptr;
  ZYNDlgCombo* _labelReferenceCombo = nullptr;
  ZYNDlgSeparator* _gridSpacer = nullptr;
  ZYNDlgLabel* _overrunLabel = nullptr;
  ZYNDlgEditor* _overrunEditor = nullptr;
  ZYNDlgCheckButton* _autoGridSize = nullptr;
  ZYNDlgToolsOptionsFrame* _layoutViewClipping = nullptr;
  ZYNDlgLabel* _clippingIcon = nullptr;
  ZYNDlgCheckButton* _clippingFrame = nullptr;
  ZYNDlgToolsOptionsFrame* _layoutClippingView = nullptr;
  ZYNDlgLabel* _clipViewIcon = nullptr;
  ZYNDlgCheckButton* _clipDisplay = nullptr;
  ZYNDlgFrame* _clipProperties = nullptr;
  ZYNDlgLabel* _clipColorLabel = nullptr;
  ZYNDlgLabel* _clipLineTypeLabel = nullptr;
  ZYNDlgLabel* _clipThicknessLabel = nullptr;
  ZYNComboColor* _clipColor = nullptr;
  ZYNComboDashed* _clipLineType = nullptr;
  ZYNComboWeight* _clipThickness = nullptr;
  ZYNDlgToolsOptionsFrame* _layoutViewBackClipping = nullptr;
  ZYNDlgLabel* _backClippingIcon = nullptr;
  ZYNDlgCheckButton* _backClipping = nullptr;
  ZYNDlgToolsOptionsFrame* _renderingStyleFrame = nullptr;
  ZYNDlgLabel* _renderingIcon = nullptr;
  ZYNDlgCombo* _renderingCombo = nullptr;
  ZYNDlgToolsOptionsFrame* _subViewsFrame = nullptr;
  ZYNDlgCheckButton* _displaySubViews = nullptr;
  ZYNDlgToolsOptionsFrame* _boundariesTool = nullptr;
  ZYNDlgFrame* _boundaries = nullptr;
  ZYNDlgFrame* _boundVisProp = nullptr;
  ZYNDlgLabel* _boundVisPropIcon = nullptr;
  ZYNDlgCheckButton* _boundDisplayAll = nullptr;
  ZYNDlgLabel* _boundColorLabel = nullptr;
  ZYNDlgLabel* _boundLineTypeLabel = nullptr;
  ZYNDlgLabel* _boundThicknessLabel = nullptr;
  ZYNComboColor* _boundColor = nullptr;
  ZYNComboDashed* _boundLineType = nullptr;
  ZYNComboWeight* _boundThickness = nullptr;
  ZYNDlgFrame* _boundDisplay = nullptr;
  ZYNDlgLabel* _boundDisplayIcon = nullptr;
  ZYNDlgCheckButton* _boundDisplayFirst = nullptr;
  ZYNDlgCheckButton* _boundDisplaySecond = nullptr;
  ZYN2DLRepViewModeFilterPanel* _viewModePanel = nullptr;
  VisViewModePerRepDlg* _viewModeDialog = nullptr;

  int _customViewMode = 0;
  int _savedRenderingState = 32;
  ZYNUnicodeString _savedRenderingText;
  int _lockSensitivity = 8;
  // Whether a change other than a custom style still waiting for the panel
  // or dialog was made: cancelling the custom style puts `_modified` back to
  // it, so that the other changes still apply.
  unsigned char _modifiedApartFromCustom = 0;
};
