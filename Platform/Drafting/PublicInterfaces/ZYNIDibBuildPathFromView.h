// Answered by drafting objects that know how to reach themselves from a path
// to one of their views.
#pragma once

#include "ZYNPathElement.h"

extern const IID IID_ZYNIDibBuildPathFromView;

class ZYNIDibBuildPathFromView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibBuildPathFromView, ZYNBaseUnknown)
 public:
  // Completes the path in place so that it ends at this object.
  virtual HRESULT CompletePath(ZYNPathElement& path) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibBuildPathFromView);
