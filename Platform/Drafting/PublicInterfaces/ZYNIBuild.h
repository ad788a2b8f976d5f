// Answered by objects that can be rebuilt from their inputs.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIBuild;

class ZYNIBuild : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIBuild, ZYNBaseUnknown)
 public:
  virtual HRESULT Build() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIBuild);
