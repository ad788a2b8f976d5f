// What a 3D dimension is attached to. Only its 7th operation is used here.
#pragma once

#include "ZYNLists.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIAnnDimensionGeometry;

class ZYNIAnnDimensionGeometry : public ZYNReservedSlots<ZYNBaseUnknown, 6> {
  ZYN_INTERFACE(ZYNIAnnDimensionGeometry, ZYNBaseUnknown)
 public:
  // 7th operation: appends the components the dimension is attached to.
  virtual HRESULT GetComponents(ZYNOmxBaseVector& components) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimensionGeometry);
