// A factory that makes objects by name: it says which names it supports and
// makes an object for one of them.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIGenericFactory;

class ZYNIGenericFactory : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGenericFactory, ZYNBaseUnknown)
 public:
  virtual bool Support(const ZYNUnicodeString& name) = 0;
  // A new object (the caller owns the reference), or null.
  virtual ZYNBaseUnknown* Create(const ZYNUnicodeString& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGenericFactory);
