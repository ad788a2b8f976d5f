// A product-data representation instance.
#pragma once

#include "ZYNIPLMNavRepReference.h"

extern const IID IID_ZYNIPLMNavRepInstance;

class ZYNIPLMNavRepInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavRepInstance, ZYNBaseUnknown)
 public:
  // The representation reference this instance is an occurrence of.
  virtual HRESULT GetRepReferenceInstanceOf(ZYNIPLMNavRepReference_var& repReference) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavRepInstance);
