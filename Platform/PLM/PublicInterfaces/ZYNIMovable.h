// An object placed in its father: its position takes its own coordinates
// into its father's.
#pragma once

#include "ZYNMathTransformation.h"

extern const IID IID_ZYNIMovable;

class ZYNIMovable : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIMovable, ZYNBaseUnknown)
 public:
  virtual HRESULT GetPosition(ZYNMathTransformation& position) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIMovable);
