// A knowledge parameter.
#pragma once

#include "ZYNIValue.h"
#include "ZYNReservedSlots.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNICkeParm;

class ZYNICkeParm : public ZYNReservedSlots<ZYNBaseUnknown, 17> {
  ZYN_INTERFACE(ZYNICkeParm, ZYNBaseUnknown)
 public:
  // 18th operation: sets the value from its text.
  virtual HRESULT Valuate(const ZYNUnicodeString& text) = 0;
  // The parameter's current value, or null.
  virtual ZYNIValue_var GetValue() = 0;
  // Marks the parameter as a search filter (1) or not (0).
  virtual HRESULT MarkForFilter(int mark) {
    (void)mark;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNICkeParm);
