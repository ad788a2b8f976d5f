// Answered by the element of a path that stands for an open annotation-set
// session.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDifAnnotationSetSession;

class ZYNIDifAnnotationSetSession : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifAnnotationSetSession, ZYNBaseUnknown)
 public:
  // 1: the capture the session works in, or a null handle.
  virtual ZYNBaseUnknown_var GetCurrentCapture() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifAnnotationSetSession);
