// The sketch that carries the geometry of a view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNISketch;

class ZYNISketch : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNISketch, ZYNBaseUnknown)
 public:
  // The sketch's position in model space: its origin and its two directions.
  virtual HRESULT GetAbsolutePosition(double origin[3], double firstDirection[3], double secondDirection[3]) = 0;
};
ZYN_DECLARE_HANDLE(ZYNISketch);
