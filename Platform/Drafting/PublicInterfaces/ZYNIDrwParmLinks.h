// Links of a drafting element to knowledge parameters.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwParmLinks;

class ZYNIDrwParmLinks : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwParmLinks, ZYNBaseUnknown)
 public:
  // Non-zero when the element is linked to a parameter.
  virtual unsigned char HasParmLinks() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwParmLinks);
