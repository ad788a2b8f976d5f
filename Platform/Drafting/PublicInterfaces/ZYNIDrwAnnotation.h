// A drafting annotation (text, dimension, table, symbol, ...).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwAnnotation;

class ZYNIDrwAnnotation : public ZYNReservedSlots<ZYNBaseUnknown, 14> {
  ZYN_INTERFACE(ZYNIDrwAnnotation, ZYNBaseUnknown)
 public:
  // 15th operation: the positional link (answering ZYNIDrwPositionalLink),
  // or null.
  virtual ZYNBaseUnknown_var GetPositionalLink() = 0;
  virtual HRESULT ReservedOperation16() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation17() { return E_NOTIMPL; }
  // 18th operation: the orientation link, or null.
  virtual ZYNBaseUnknown_var GetOrientationLink() = 0;
  // The angle of the annotation in degrees. No caller fixes its position:
  // it follows the numbered ones.
  virtual HRESULT GetAngle(double& angle) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwAnnotation);
