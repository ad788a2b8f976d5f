// Codes of dimension-line end symbols by their names in standards and settings.
#pragma once

#include "ZYNString.h"

class ZYNQrlSymbol {
 public:
  // The symbol's code; -1 (after the assertion) for an unknown name.
  static int GetDimSymbolFromName(const ZYNString& name);
};
