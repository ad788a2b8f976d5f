// An object as an instance of a knowledge type: its attribute values.
#pragma once

#include "ZYNIValue.h"
#include "ZYNString.h"

extern const IID IID_ZYNIInstance;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIInstance, ZYNBaseUnknown)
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
  virtual HRESULT Slot13() { return E_NOTIMPL; }
  virtual HRESULT Slot14() { return E_NOTIMPL; }
  virtual HRESULT Slot15() { return E_NOTIMPL; }
  virtual HRESULT Slot16() { return E_NOTIMPL; }
  // 17: the value of an attribute (a new reference), or null when the
  // object has no such attribute.
  virtual ZYNIValue* GetAttributeValue(const ZYNString& attribute) = 0;
  // 18: sets the attribute's value.
  virtual HRESULT SetValue(const ZYNString&, ZYNIValue*) { return E_NOTIMPL; }
  // 19: the value of an attribute (a new reference), or null when there is
  // none.
  virtual ZYNIValue* GetValue(const ZYNString&) { return nullptr; }
};
ZYN_DECLARE_HANDLE(ZYNIInstance);
