// Opens product-data elements into a life-cycle roots bag.
#pragma once

#include <vector>

#include "ZYNIAdpProtectedCompletionParameters.h"
#include "ZYNOmbLifeCycleRootsBag.h"
#include "ZYNPLMComponentData.h"

class ZYNAdpProtectedOpener {
 public:
  ZYNAdpProtectedOpener(const ZYNIAdpProtectedCompletionParameters_var& parameters, ZYNIAdpErrorMonitor* monitor);
  HRESULT AddElement(ZYNIAdpPLMIdentificator* element);
  // Opens the added elements into the bag (each a root of it) and gives
  // their components in `data`. E_FAIL when an element cannot be opened or
  // there is no bag or no parameters; the elements opened before stay open.
  HRESULT CompleteAndOpen(ZYNPLMComponentData& data, ZYNOmbLifeCycleRootsBag* bag, ZYNOmbLoadingModeRuleSet& rules);

 private:
  ZYNIAdpProtectedCompletionParameters_var _parameters;
  std::vector<ZYNIAdpPLMIdentificator_var> _elements;
};
