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
  // A new object-reference value named `name` holding `object` (a new
  // reference); a null object gives the empty reference. Null on a failure.
  virtual ZYNIValue* CreateObjectReference(const ZYNString& name, ZYNBaseUnknown* object) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICkeParmFactory);
