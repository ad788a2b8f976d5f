// A 2D dimension of a drawing.
#pragma once

#include "ZYNBaseUnknown.h"

// Numbers of the platform's dimension types. Types are compared as numbers.
using ZYNDrwDimType = int;
constexpr ZYNDrwDimType ZYNDrwDimDistance = 0;
constexpr ZYNDrwDimType ZYNDrwDimLength = 1;
constexpr ZYNDrwDimType ZYNDrwDimAngle = 4;

// The sector of an angular dimension, by the platform's numbers.
using ZYNDrwDimAngleSector = int;

extern const IID IID_ZYNIDrwDimDimension;

// Operations keep the platform's slot order.
class ZYNIDrwDimDimension : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimDimension, ZYNBaseUnknown)
 public:
  // 1
  virtual ZYNDrwDimType GetDimType() = 0;
  // 2: the geometry connection the dimension itself holds (answering
  // ZYNIAnnGeometryConnection), or null.
  virtual HRESULT GetGeometryConnection(ZYNBaseUnknown_var& connection) = 0;
  // 3: the extension-line object (answering ZYNIDrwDimExtensionLine).
  virtual HRESULT GetExtensionLine(ZYNBaseUnknown_var& line) = 0;
  // 4: the dimension-line object (answering ZYNIDrwDimDimensionLine).
  virtual HRESULT GetDimensionLine(ZYNBaseUnknown_var& line) = 0;
  // 5: the value object (answering ZYNIDrwDimValue).
  virtual HRESULT GetValue(ZYNBaseUnknown_var& value) = 0;
  // 6 to 19 and 21 to 36 are not served by the stand-in (E_NOTIMPL).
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
  // 20: the angle-sector mode (0 to 7).
  virtual HRESULT GetAngleSector(ZYNDrwDimAngleSector& sector) = 0;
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
  // 37: non-zero when the dimension is clipped.
  virtual HRESULT GetClipping(int& clipped) = 0;
  // Non-zero (1) when the dimension is shown as a half dimension. No caller
  // fixes its position: it follows the numbered ones.
  virtual int GetHalfDimMode() = 0;
  // The operations below follow in this order; no caller fixes their
  // positions either.
  // The projection of the dimension (answering ZYNDrwDimProjectionInfo);
  // null when it has none.
  virtual HRESULT GetProjectionInfo(ZYNBaseUnknown_var& info) = 0;
  // Non-zero when the value may be placed automatically.
  virtual HRESULT IsAutomaticPositionAvailable(unsigned char& available) = 0;
  // 1 explicit placement, 2 automatic.
  virtual HRESULT GetValuePositionState(int& state) = 0;
  virtual HRESULT SetValuePositionState(int state) = 0;
  // Non-zero when the value may be placed inside or outside.
  virtual HRESULT IsInOutPositionAvailable(unsigned char& available) = 0;
  // 1 inside, 2 outside.
  virtual HRESULT GetInOutPosition(int& position) = 0;
  virtual HRESULT SetInOutPosition(int position) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimension);
