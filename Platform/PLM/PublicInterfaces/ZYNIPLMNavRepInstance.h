// A product-data representation instance.
#pragma once

#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepReference.h"

extern const IID IID_ZYNIPLMNavRepInstance;

class ZYNIPLMNavRepInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavRepInstance, ZYNBaseUnknown)
 public:
  // 1: the reference that aggregates the representation instance.
  virtual HRESULT GetAggregatingReference(ZYNIPLMNavReference_var& reference) {
    (void)reference;
    return E_NOTIMPL;
  }
  // The representation reference this instance is an occurrence of.
  virtual HRESULT GetRepReferenceInstanceOf(ZYNIPLMNavRepReference_var& repReference) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavRepInstance);
