// The name of an object as the user sees it.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIAlias;

class ZYNIAlias : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAlias, ZYNBaseUnknown)
 public:
  virtual void SetAlias(const ZYNUnicodeString& name) = 0;
  virtual ZYNUnicodeString GetAlias() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAlias);
