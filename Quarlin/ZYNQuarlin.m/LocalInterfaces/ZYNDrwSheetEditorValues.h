// What the sheet editor and its page frame exchange, group by group: a
// visibility (2 shown, 4 hidden), a multi-selection state (8 defined, 16
// read-only, 32 the sheets disagree) and a value, meaningful only while its
// state is not 32. Lengths are millimetres.
#pragma once

#include "ZYNLists.h"

class ZYNDrwSheetEditorValues {
 public:
  ZYNDrwSheetEditorValues() = default;
  virtual ~ZYNDrwSheetEditorValues() = default;

  ZYNUnicodeString _name;
  ZYNUnicodeString _nameLabel;
  int _nameState = 8;
  int _scaleState = 8;
  int _generativeState = 8;
  int _projectionState = 8;
  int _printAreaActivationState = 8;
  int _printAreaXState = 8;
  int _printAreaYState = 8;
  int _printAreaWidthState = 8;
  int _printAreaHeightState = 8;
  int _formatState = 8;
  int _formatDisplayState = 8;
  int _formatWidthState = 8;
  int _formatHeightState = 8;
  int _orientationState = 8;
  int _nameVisibility = 2;
  int _scaleVisibility = 2;
  int _generativeVisibility = 2;
  int _projectionVisibility = 2;
  int _printAreaVisibility = 2;
  int _formatVisibility = 2;
  double _scale = 1.0;
  double _printAreaX = 0.0;
  double _printAreaY = 0.0;
  double _printAreaWidth = 0.0;
  double _printAreaHeight = 0.0;
  int _generativePositioning = 0;  // 0 centre of gravity, 1 3D axis
  int _projectionMethod = 0;       // 0 first angle, 1 third angle
  bool _printAreaActive = false;
  ZYNListValZYNBaseUnknown_var _formats;  // each answers ZYNIDibFormat
  bool _customFormatAllowed = false;
  ZYNBaseUnknown_var _formatSource;  // answers ZYNIDibFormatSource
  ZYNBaseUnknown_var _format;
  int _orientation = 0;  // 0 portrait, 1 landscape
  bool _formatDisplay = false;
  double _formatWidth = 0.0;
  double _formatHeight = 0.0;
};
