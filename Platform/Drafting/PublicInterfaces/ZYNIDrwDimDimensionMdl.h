// The model of a 2D dimension: how it is computed and shown.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimDimensionMdl;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimDimensionMdl : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimDimensionMdl, ZYNBaseUnknown)
 public:
  // 1: the kind of value the model computes (0 and 6 give no angle-sector
  // choice; a diameter of kind 0 offers no swap to radius).
  virtual int GetValueKind() = 0;
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  // 6: whether the value is forced (for index 0, the main value).
  virtual unsigned char IsValueForced(int index) = 0;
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
  // 17: whether the dimension may show a null value.
  virtual unsigned char IsNullDimAllowed() = 0;
  virtual HRESULT Slot18() { return E_NOTIMPL; }
  // 19: the computation mode of the angle (0: the sector is computed).
  virtual int GetAngleComputation() = 0;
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
  // 38: the current measuring and representation modes, with the element
  // the measure is taken along and its angle.
  virtual HRESULT GetMeasureAndRepModes(int& measuringMode, int& representationMode, ZYNBaseUnknown_var& element,
                                        double& angle) = 0;
  // 39: the measuring mode of the dimension, with a second integer and a
  // 16-byte value whose meaning is the platform's.
  virtual HRESULT GetMeasureMode(int& mode, int& second, double (&value)[2]) = 0;
  // The operations below follow in this order; no caller fixes their
  // positions.
  // 1 when the dimension takes its breaks into account, else 0.
  virtual HRESULT GetBreakTakenIntoAccount(int& taken) = 0;
  virtual HRESULT SetBreakTakenIntoAccount(int taken) = 0;
  // Recomputes the dimension; the argument is the platform's update level.
  virtual HRESULT Update(int level) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimensionMdl);
