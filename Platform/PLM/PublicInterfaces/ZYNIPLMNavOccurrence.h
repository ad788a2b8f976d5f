// Answered by an occurrence of a product in a product structure.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPLMNavOccurrence;

class ZYNIPLMNavOccurrence : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavOccurrence, ZYNBaseUnknown)
 public:
  // 1: the component the occurrence stands for; E_FAIL and null when it
  // stands for none.
  virtual HRESULT GetComponent(ZYNBaseUnknown_var& component) {
    component = nullptr;
    return E_FAIL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavOccurrence);
