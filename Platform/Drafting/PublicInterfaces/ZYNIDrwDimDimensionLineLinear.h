// The dimension line of a linear, radius or chamfer dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimDimensionLineLinear;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimDimensionLineLinear : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimDimensionLineLinear, ZYNBaseUnknown)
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
  virtual HRESULT Slot17() { return E_NOTIMPL; }
  virtual HRESULT Slot18() { return E_NOTIMPL; }
  virtual HRESULT Slot19() { return E_NOTIMPL; }
  virtual HRESULT Slot20() { return E_NOTIMPL; }
  virtual HRESULT Slot21() { return E_NOTIMPL; }
  virtual HRESULT Slot22() { return E_NOTIMPL; }
  virtual HRESULT Slot23() { return E_NOTIMPL; }
  virtual HRESULT Slot24() { return E_NOTIMPL; }
  virtual HRESULT Slot25() { return E_NOTIMPL; }
  virtual HRESULT Slot26() { return E_NOTIMPL; }
  virtual HRESULT Slot27() { return E_NOTIMPL; }
  virtual HRESULT Slot28() { return E_NOTIMPL; }
  virtual HRESULT Slot29() { return E_NOTIMPL; }
  virtual HRESULT Slot30() { return E_NOTIMPL; }
  virtual HRESULT Slot31() { return E_NOTIMPL; }
  virtual HRESULT Slot32() { return E_NOTIMPL; }
  virtual HRESULT Slot33() { return E_NOTIMPL; }
  virtual HRESULT Slot34() { return E_NOTIMPL; }
  virtual HRESULT Slot35() { return E_NOTIMPL; }
  virtual HRESULT Slot36() { return E_NOTIMPL; }
  virtual HRESULT Slot37() { return E_NOTIMPL; }
  virtual HRESULT Slot38() { return E_NOTIMPL; }
  virtual HRESULT Slot39() { return E_NOTIMPL; }
  virtual HRESULT Slot40() { return E_NOTIMPL; }
  virtual HRESULT Slot41() { return E_NOTIMPL; }
  virtual HRESULT Slot42() { return E_NOTIMPL; }
  virtual HRESULT Slot43() { return E_NOTIMPL; }
  virtual HRESULT Slot44() { return E_NOTIMPL; }
  virtual HRESULT Slot45() { return E_NOTIMPL; }
  virtual HRESULT Slot46() { return E_NOTIMPL; }
  virtual HRESULT Slot47() { return E_NOTIMPL; }
  // 48: non-zero when the line is drawn in two parts.
  virtual int IsInTwoParts() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimensionLineLinear);
