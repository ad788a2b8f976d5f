// A product-data reference (the definition that instances point to).
#pragma once

#include "ZYNLists.h"

class ZYNIPLMNavInstance;

extern const IID IID_ZYNIPLMNavReference;

class ZYNIPLMNavReference : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavReference, ZYNBaseUnknown)
 public:
  // 1: appends the navigation entities under the reference, each with a
  // reference that the caller releases.
  virtual HRESULT ListChildren(ZYNListVal<ZYNBaseUnknown*>& entities, int& first, int& second) {
    (void)entities;
    (void)first;
    (void)second;
    return E_NOTIMPL;
  }
  // Appends the instances of the reference, each with a reference that the
  // caller releases.
  virtual HRESULT ListInstances(ZYNListVal<ZYNIPLMNavInstance*>& instances) {
    (void)instances;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavReference);
