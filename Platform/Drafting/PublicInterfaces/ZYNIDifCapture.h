// A capture: a view of 3D annotations.
#pragma once

#include "ZYNBaseUnknown.h"

// View types of the model side (captures, model view boxes); they share
// their values with ZYNDrwViewType. A type of its own, so that an operation
// may take either enumeration in two overloads; it converts to and from its
// number.
struct DifViewType {
  int value = 0;
  constexpr DifViewType(int v = 0) : value(v) {}
  constexpr operator int() const { return value; }
};

extern const IID IID_ZYNIDifCapture;

class ZYNIDifCapture : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifCapture, ZYNBaseUnknown)
 public:
  virtual DifViewType GetViewType() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifCapture);
