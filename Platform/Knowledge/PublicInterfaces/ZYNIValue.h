// A value of the knowledge services.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIValue;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIValue : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIValue, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT Slot9() { return E_NOTIMPL; }
  virtual HRESULT Slot10() { return E_NOTIMPL; }
  virtual HRESULT Slot11() { return E_NOTIMPL; }
  virtual HRESULT Slot12() { return E_NOTIMPL; }
  // 13: the value as text.
  virtual ZYNUnicodeString GetValueText() = 0;
  // 14: the value as a string.
  virtual ZYNUnicodeString AsString() { return GetValueText(); }
  // 15: the object an object-reference value holds (no reference added: the
  // value keeps it), or null for any other value and an empty reference.
  virtual ZYNBaseUnknown* AsObject() { return nullptr; }
};
ZYN_DECLARE_HANDLE(ZYNIValue);
