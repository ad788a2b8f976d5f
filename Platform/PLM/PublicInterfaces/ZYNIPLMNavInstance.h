// A product-data instance: an occurrence of a reference.
#pragma once

#include "ZYNIPLMNavReference.h"

extern const IID IID_ZYNIPLMNavInstance;

class ZYNIPLMNavInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavInstance, ZYNBaseUnknown)
 public:
  // The reference this instance is an occurrence of.
  virtual HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& reference) = 0;
  // 2: the same reference handed out with a reference that the caller
  // releases (left as it is on failure).
  virtual HRESULT GetReference(ZYNBaseUnknown*& reference) {
    ZYNIPLMNavReference_var handle;
    const HRESULT rc = GetReferenceInstanceOf(handle);
    if (FAILED(rc)) return rc;
    if (!handle) return E_FAIL;
    handle->AddRef();
    reference = handle.get();
    return S_OK;
  }
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavInstance);
