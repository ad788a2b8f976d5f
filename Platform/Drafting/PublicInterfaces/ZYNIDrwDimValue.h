// The value of a dimension.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNIDrwDimValueComponent.h"

extern const IID IID_ZYNIDrwDimValue;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimValue : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimValue, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  // 2: how far the value was moved from its computed place, along and
  // across the dimension line (both 0 when it was not moved).
  virtual HRESULT GetValueOffset(double& along, double& across) = 0;
  // 3: the measured value: a length in millimetres, an angle in degrees.
  virtual double GetMeasuredValue() = 0;
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  // 6: the part of the value that shows the main value (answering
  // ZYNIDrwDimValueComponent); E_FAIL and null when there is none.
  virtual HRESULT GetMainComponent(ZYNBaseUnknown_var& component) = 0;
  // 7: the part that shows the dual value, the same way.
  virtual HRESULT GetDualComponent(ZYNBaseUnknown_var& component) = 0;
  // The operations below follow in this order; no caller fixes their
  // positions.
  // The reference and orientation of the value, as line indexes.
  virtual HRESULT GetReference(int& reference) = 0;
  virtual HRESULT SetReference(int reference) = 0;
  virtual HRESULT GetOrientation(int& orientation) = 0;
  virtual HRESULT SetOrientation(int orientation) = 0;
  // The angle of the value in degrees (the dimension's annotation angle).
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  // The two offsets of the value in millimetres: the same data as the
  // second operation's along and across.
  virtual HRESULT GetOffsets(double& first, double& second) = 0;
  virtual HRESULT SetOffsets(double first, double second) = 0;
  // 0 no dual value, 1 to 3 its modes.
  virtual HRESULT GetDualMode(int& mode) = 0;
  virtual HRESULT SetDualMode(int mode) = 0;
  // Gives the value that dual part; a null part gives it a default one.
  virtual HRESULT SetDualComponent(const ZYNIDrwDimValueComponent_var& component) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimValue);
