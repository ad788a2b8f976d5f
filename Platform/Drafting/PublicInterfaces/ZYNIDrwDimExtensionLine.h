// The extension lines of a dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimExtensionLine;

class ZYNIDrwDimExtensionLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimExtensionLine, ZYNBaseUnknown)
 public:
  // The start points of the first and second extension line, and a third
  // point (the centre of arc forms), in view coordinates.
  virtual void GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimExtensionLine);
