// The reference elements of a sketch: its origin point and its horizontal
// and vertical directions.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DAxis;

class ZYNI2DAxis : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DAxis, ZYNBaseUnknown)
 public:
  virtual ZYNBaseUnknown_var GetOrigin() = 0;
  virtual ZYNBaseUnknown_var GetHDirection() = 0;
  virtual ZYNBaseUnknown_var GetVDirection() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DAxis);
