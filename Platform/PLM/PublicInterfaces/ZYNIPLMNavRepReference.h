// A product-data representation reference.
#pragma once

#include "ZYNLists.h"

class ZYNIPLMNavRepInstance;

extern const IID IID_ZYNIPLMNavRepReference;

class ZYNIPLMNavRepReference : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavRepReference, ZYNBaseUnknown)
 public:
  // Appends its representation instances, each with a reference that the
  // caller releases.
  virtual HRESULT ListRepInstances(ZYNListVal<ZYNIPLMNavRepInstance*>& instances) {
    (void)instances;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavRepReference);
