// A sheet style of a drafting standard. Arrays of styles are allocated with
// new[] and belong to the caller, who frees them with delete[].
#pragma once

#include "ZYNDrwStdSheetFormat.h"

class ZYNDrwStdSheetStyle {
 public:
  ZYNUnicodeString name;
  double scale = 1.0;
  // 0 portrait, otherwise landscape.
  int orientation = 0;
  unsigned char flag = 0;
  ZYNDrwStdSheetFormat format;
};
