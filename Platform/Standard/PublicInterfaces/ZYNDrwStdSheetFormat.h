// A sheet format of a drafting standard: its name, its two sizes (in
// millimetres), how it may be oriented and its projection method.
#pragma once

#include "ZYNUnicodeString.h"

class ZYNDrwStdSheetFormat {
 public:
  ZYNUnicodeString name;
  double width = 0.0;
  double height = 0.0;
  int orientationMode = 0;
  int projection = 0;
};

// The orientation texts of a sheet.
inline constexpr const char* DIB_SHEET_ORIENT_PORTRAIT = "Portrait";
inline constexpr const char* DIB_SHEET_ORIENT_LANDSCAPE = "Landscape";
inline constexpr const char* DIB_SHEET_ORIENT_BESTFIT = "BestFit";
