// A view of a sheet.
#pragma once

#include "ZYNISpecObject.h"
#include "ZYNReservedSlots.h"

// Numbers of the platform's view types. Types are compared as numbers.
using ZYNDrwViewType = int;
constexpr ZYNDrwViewType ZYNDrwViewFront = 1;
constexpr ZYNDrwViewType ZYNDrwViewLeft = 2;
constexpr ZYNDrwViewType ZYNDrwViewRight = 3;
constexpr ZYNDrwViewType ZYNDrwViewTop = 4;
constexpr ZYNDrwViewType ZYNDrwViewBottom = 5;
constexpr ZYNDrwViewType ZYNDrwViewRear = 6;
constexpr ZYNDrwViewType ZYNDrwViewIsometric = 8;

extern const IID IID_ZYNIView;

class ZYNIView : public ZYNReservedSlots<ZYNBaseUnknown, 8> {
  ZYN_INTERFACE(ZYNIView, ZYNBaseUnknown)
 public:
  // 9th operation.
  virtual ZYNDrwViewType GetViewType() = 0;
  // The sheet that holds the view (a new reference), or null.
  virtual ZYNBaseUnknown* GetSheet() = 0;
  // 0 when the view is in order (built and up to date), another number when
  // it is not.
  virtual int GetStatus() = 0;
  // S_OK for a view generated from the 3D model.
  virtual HRESULT IsGenerated() = 0;
  // The dress-up object that holds the view's generated elements
  // (ZYNIDrwDressUp), or null.
  virtual ZYNBaseUnknown_var GetDressUp() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIView);
