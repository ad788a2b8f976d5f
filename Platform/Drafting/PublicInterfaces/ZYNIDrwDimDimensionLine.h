// The dimension line of a dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimDimensionLine;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimDimensionLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimDimensionLine, ZYNBaseUnknown)
 public:
  // The two ends of the dimension line and, for an angular dimension, its
  // centre, in view coordinates.
  virtual void GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) = 0;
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
  // 31: the number of symbols (arrows, dots) the line ends with.
  virtual HRESULT GetSymbolCount(int& count) = 0;
  virtual HRESULT Slot32() { return E_NOTIMPL; }
  // 33: for index 1, 1 when the one symbol of a centre dimension is centred.
  virtual HRESULT GetSymbolCentring(int index, int& centred) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimensionLine);
