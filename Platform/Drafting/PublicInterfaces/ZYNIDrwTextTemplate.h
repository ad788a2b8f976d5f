// A text made from a template with linked fields.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwTextTemplate;

class ZYNIDrwTextTemplate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwTextTemplate, ZYNBaseUnknown)
 public:
  // Sets `linked` non-zero when a field of the template is linked.
  virtual HRESULT IsLinked(unsigned char& linked) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwTextTemplate);
