// The layout of the product-data layout model.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_DIFILayout;

class DIFILayout : public ZYNBaseUnknown {
  ZYN_INTERFACE(DIFILayout, ZYNBaseUnknown)
 public:
  // 1st operation: non-zero when the layout holds 3D annotations.
  virtual int IsFor3DAnnotation() = 0;
};
ZYN_DECLARE_HANDLE(DIFILayout);
