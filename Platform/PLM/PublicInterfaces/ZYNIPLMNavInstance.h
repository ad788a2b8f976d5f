// A product-data instance: an occurrence of a reference.
#pragma once

#include "ZYNIPLMNavReference.h"

extern const IID IID_ZYNIPLMNavInstance;

class ZYNIPLMNavInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavInstance, ZYNBaseUnknown)
 public:
  // The reference this instance is an occurrence of.
  virtual HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& reference) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavInstance);
