// A component of the product data.
#pragma once

#include "ZYNIAdpPLMIdentificator.h"
#include "ZYNIAdpType.h"

extern const IID IID_ZYNIPLMComponent;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIPLMComponent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMComponent, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  // 2: the component's product-data type (a new reference), or null on a
  // failure.
  virtual HRESULT GetAdpType(ZYNIAdpType*& type) = 0;
  // 3: the component's identificator (a new reference), or null on a
  // failure.
  virtual HRESULT GetAdpID(ZYNIAdpPLMIdentificator*& id) {
    id = nullptr;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIPLMComponent);
