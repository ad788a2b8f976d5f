// An annotation that can show an attribute of an external application.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnEltWithEAAttribute;

class ZYNIAnnEltWithEAAttribute : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnEltWithEAAttribute, ZYNBaseUnknown)
 public:
  // Non-zero when the annotation is linked to such an attribute.
  virtual unsigned char HasAttributeLink() = 0;
  // Non-zero when the annotation shows the value of such an attribute.
  virtual unsigned char ShowsAttributeValue() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnEltWithEAAttribute);
