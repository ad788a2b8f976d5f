// The standard of a drafting element, its version, and view-text tests.
#pragma once

#include "ZYNIDrwStandard.h"

class ZYNQrlServices {
 public:
  // The standard of the element, or a null handle.
  static ZYNIDrwStandard_var GetStandard(ZYNBaseUnknown* element);
  // The version number of the element's standard, -1 when there is none.
  static int GetStandardVersion(ZYNBaseUnknown* element);
  // True when the object is a view text.
  static bool IsAViewText(ZYNBaseUnknown* object);
  // True when the element's standard has a version that knows view texts.
  static bool IsStandardVersionCompatibleForViewText(ZYNBaseUnknown* element);

  ZYNQrlServices() = delete;
};
