// The model side of a 2D dimension. Only its 39th operation is used here.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwDimDimensionMdl;

class ZYNIDrwDimDimensionMdl : public ZYNReservedSlots<ZYNBaseUnknown, 38> {
  ZYN_INTERFACE(ZYNIDrwDimDimensionMdl, ZYNBaseUnknown)
 public:
  // 39th operation: the measuring mode of the dimension, with a second
  // integer and a 16-byte value whose meaning is the platform's.
  virtual HRESULT GetMeasureMode(int& mode, int& second, double (&value)[2]) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimensionMdl);
