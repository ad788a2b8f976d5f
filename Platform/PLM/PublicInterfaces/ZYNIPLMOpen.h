// The open service of the product data.
#pragma once

#include "ZYNIAdpPLMIdentificator.h"
#include "ZYNPxrNavOpenParameters.h"

extern const IID IID_ZYNIPLMOpen;

class ZYNIPLMOpen : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMOpen, ZYNBaseUnknown)
 public:
  // 1: opens the elements of `roots` (and of `elements`) and appends the
  // opened objects to `results`, each with a reference that the caller
  // releases.
  virtual HRESULT Open(const ZYNListPtrZYNIAdpPLMIdentificator& roots,
                       const ZYNListPtrZYNIAdpPLMIdentificator& elements, const ZYNPxrNavOpenParameters& parameters,
                       const ZYNListValZYNString& options, const ZYNString& context, ZYNListPtrZYNBaseUnknown& results,
                       int withRoots, int withErrorReport) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMOpen);
