// A drafting style: typed values by dotted key ("ValueDisplayFormat.MainValue.
// Precision").
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDftStyle;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
// The integer argument of the reads is the platform's.
class ZYNIDftStyle : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftStyle, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  // 5: a text value.
  virtual HRESULT GetTextValue(const ZYNString& key, int flag, ZYNUnicodeString& value) = 0;
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  // 7: a real value.
  virtual HRESULT GetRealValue(const ZYNString& key, int flag, double& value) = 0;
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  // 9: an integer value.
  virtual HRESULT GetIntegerValue(const ZYNString& key, int flag, int& value) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftStyle);
