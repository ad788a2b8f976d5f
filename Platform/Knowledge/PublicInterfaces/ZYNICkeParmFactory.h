// Makes knowledge values.
#pragma once

#include "ZYNIValue.h"
#include "ZYNString.h"

extern const IID IID_ZYNICkeParmFactory;

class ZYNICkeParmFactory : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICkeParmFactory, ZYNBaseUnknown)
 public:
  // A new string value named `name` holding `text` (a new reference), or null.
  virtual ZYNIValue* CreateString(const ZYNString& name, const ZYNUnicodeString& text) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICkeParmFactory);
