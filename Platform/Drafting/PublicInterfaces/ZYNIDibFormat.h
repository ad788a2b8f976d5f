// A sheet format: its name, its size and which orientations it allows.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDibFormat;

class ZYNIDibFormat : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibFormat, ZYNBaseUnknown)
 public:
  virtual HRESULT GetName(ZYNUnicodeString& name) = 0;
  // Width and height, millimetres.
  virtual HRESULT GetSize(double& width, double& height) = 0;
  // 0 both orientations, landscape proposed; 1 both, portrait proposed;
  // 2 portrait only; 3 and above landscape only.
  virtual HRESULT GetOrientationMode(int& mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibFormat);
