// The values of the 2D-layout visualisation page for one read or one commit:
// for every group of controls its multi-selection state (8 defined, 16
// read-only, 32 the views disagree, 4 not offered), its value or values, and
// the lines of the combos that depend on the views. A state field names the
// control that shows it.
#pragma once

#include "ZYNLists.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYN2DLVisualizationValues {
 public:
  ZYN2DLVisualizationValues();
  virtual ~ZYN2DLVisualizationValues();

  ZYNListValZYNUnicodeString _filterNames;  // "pComboName": no filter first
  ZYNRawCollint _filterKinds;               // -1 no filter, 1 display, 0 mask
  ZYNListValZYNUnicodeString _gridSupportNames;
  ZYNListValZYNString _gridSupportIcons;
  ZYNListValZYNString _renderingStyles;  // rendering-style keys, in display order
  ZYNListValZYNUnicodeString _fontNames;
  ZYNRawColldouble _fontSizes;  // millimetres

  int _hideIn3DState = 4;
  int _forceAnnotationState = 4;
  int _backgroundModeState = 4;
  int _clippingFrameState = 4;
  int _backClippingState = 4;
  int _clipColorState = 8;
  int _filterState = 4;
  int _clipThicknessState = 8;
  int _clipLineTypeState = 8;
  int _clipDisplayState = 4;
  int _background2DModeState = 4;
  int _gridVisibility = 4;  // of the "p3DGrid" group: 2 shown, 4 hidden
  int _gridDisplayState = 32;
  int _gridSupportState = 32;
  int _gridLabelTopState = 32;
  int _gridLabelBottomState = 32;
  int _gridLabelLeftState = 32;
  int _gridLabelRightState = 32;
  int _gridAutoSizeState = 32;
  int _gridLabelReferenceState = 32;
  int _gridOverrunState = 32;
  int _gridFontNameState = 32;
  int _gridFontSizeState = 32;
  int _renderingStyleState = 32;
  int _subViewsState = 32;
  int _clipColorRed = 0, _clipColorGreen = 0, _clipColorBlue = 0;
  int _clipThickness = 0;
  int _clipLineType = 0;
  int _boundColorState = 8;
  int _boundLineTypeState = 8;
  int _boundThicknessState = 8;
  int _boundDisplayAllState = 8;
  int _boundDisplayFirstState = 8;
  int _boundDisplaySecondState = 8;
  int _boundColorRed = 255, _boundColorGreen = 255, _boundColorBlue = 255;
  int _boundLineType = 1;
  int _boundThickness = 1;
  bool _displaySubViews = true;
  bool _boundDisplayAll = true;
  bool _boundDisplayFirst = true;
  bool _boundDisplaySecond = true;
  int _gridLabelReference = 0;   // 0-based line: 0 sheet, 1 view
  int _filterIndex = 0;          // 1-based line; below 1 none
  int _backgroundModeIndex = 0;  // 1-based line; 0 none
  int _renderingMode = 0;
  int _repViewMode = 0;
  int _layoutViewMode = 0;
  bool _replaceRenderingMode = true;  // false: the mode bits are added
  ZYNUnicodeString _gridFontName;
  ZYNUnicodeString _gridSupportName;
  double _gridFontSize = 0;  // millimetres
  bool _clipDisplay = false;
  bool _hideIn3D = false;
  bool _forceAnnotation = false;
  bool _clippingFrame = false;
  bool _backClipping = false;
  bool _background2DMode = false;
  bool _subViewsAvailable = false;
  bool _boundPropertiesAvailable = false;
  bool _boundDisplayAvailable = false;  // never with the previous one
  bool _renderingAvailable = false;
  bool _gridDisplay = false;
  bool _gridLabelTop = false, _gridLabelBottom = false, _gridLabelLeft = false, _gridLabelRight = false;
  bool _gridAutoSize = false;
  bool _allViewsLocked = false;
  bool _gridOptionsEnabled = false;
  double _gridOverrun = 0;  // millimetres
};
