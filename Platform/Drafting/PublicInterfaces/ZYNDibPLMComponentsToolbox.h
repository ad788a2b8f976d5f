// Product-data services over drafting features.
#pragma once

#include "ZYNLists.h"

class ZYNDibPLMComponentsToolbox {
 public:
  // The product-data representation that holds the feature; null when none.
  static ZYNBaseUnknown_var GetPLMRepresentation(const ZYNBaseUnknown_var& feature);
  ZYNDibPLMComponentsToolbox() = delete;
};
