// The tolerance shown with a part of a dimension's value.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDrwDimTolerance;

class ZYNIDrwDimTolerance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimTolerance, ZYNBaseUnknown)
 public:
  // 1: the name of the standard's tolerance description it is shown in.
  virtual HRESULT GetDescriptionName(ZYNUnicodeString& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimTolerance);
