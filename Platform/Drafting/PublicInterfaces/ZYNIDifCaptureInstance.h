// An instance of a capture, standing in a layout or an annotation set.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDifCaptureInstance;

class ZYNIDifCaptureInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifCaptureInstance, ZYNBaseUnknown)
 public:
  // 1: the capture this is an instance of, or a null handle.
  virtual ZYNBaseUnknown_var GetCapture() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifCaptureInstance);
