// Answered by objects that build their own path from a base path.
#pragma once

#include "ZYNPathElement.h"

extern const IID IID_ZYNIBuildPath;

class ZYNIBuildPath : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIBuildPath, ZYNBaseUnknown)
 public:
  // A new path (the caller owns it) from the base path to this object.
  virtual HRESULT ExtractPathElement(ZYNPathElement* base, ZYNPathElement** out) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIBuildPath);
