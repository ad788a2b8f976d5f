// A picture placed on a sheet or in a view.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwImageBase;

class ZYNIDrwImageBase : public ZYNReservedSlots<ZYNBaseUnknown, 7> {
  ZYN_INTERFACE(ZYNIDrwImageBase, ZYNBaseUnknown)
 public:
  // 8th operation: the shown part of the picture (x and y of two corners);
  // S_OK when it has one.
  virtual HRESULT GetCropFrame(double& x1, double& y1, double& x2, double& y2) = 0;
  virtual HRESULT ReservedOperation9() { return E_NOTIMPL; }
  // 10th operation: the picture's kind; 0 for a raster picture.
  virtual HRESULT GetImageType(int& type) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwImageBase);
