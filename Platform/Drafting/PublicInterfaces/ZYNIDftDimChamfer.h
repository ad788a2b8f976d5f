// A chamfer dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftDimChamfer;

class ZYNIDftDimChamfer : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftDimChamfer, ZYNBaseUnknown)
 public:
  // 1: how the chamfer is represented (the platform's numbers, 2 or 3).
  virtual HRESULT GetRepresentation(int& representation) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftDimChamfer);
