// A magnitude of the knowledge services (a length, an angle) and the unit
// its values are shown in.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNICkeMagnitude;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNICkeMagnitude : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICkeMagnitude, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  // 6: the unit the user's settings choose for the magnitude (an object
  // whose name, as a ZYNISpecObject, is the unit's name: "MM", "INCH"...), or
  // null.
  virtual HRESULT GetCurrentUnit(ZYNBaseUnknown_var& unit) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICkeMagnitude);
