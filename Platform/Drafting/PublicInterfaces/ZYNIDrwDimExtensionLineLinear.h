// The linear form of a dimension's extension lines, which may end in a
// funnel.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimExtensionLineLinear;

class ZYNIDrwDimExtensionLineLinear : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimExtensionLineLinear, ZYNBaseUnknown)
 public:
  // The funnel object (answering ZYNIDrwDimFunnel); E_FAIL, null, without one.
  virtual HRESULT GetFunnel(ZYNBaseUnknown_var& funnel) = 0;
  // Non-zero when the funnel is drawn.
  virtual unsigned char IsFunnelOn() = 0;
  // 0 switches the funnel off, anything else on.
  virtual HRESULT SetFunnelOn(int on) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimExtensionLineLinear);
