// Answered by an annotation placed in a context (the view that holds it).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnEltInContext;

class ZYNIAnnEltInContext : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnEltInContext, ZYNBaseUnknown)
 public:
  // The context of the annotation into `context` (null when it has none).
  virtual HRESULT GetContext(ZYNBaseUnknown_var& context) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnEltInContext);
