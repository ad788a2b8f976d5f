// The print area of a sheet: whether it is used, and its position and size.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDibPrintArea;

class ZYNIDibPrintArea : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibPrintArea, ZYNBaseUnknown)
 public:
  virtual HRESULT IsActive(bool& active) = 0;
  virtual HRESULT SetActive(bool active) = 0;
  // X, Y, width, height; millimetres.
  virtual HRESULT GetArea(double area[4]) = 0;
  virtual HRESULT SetArea(const double area[4]) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibPrintArea);
