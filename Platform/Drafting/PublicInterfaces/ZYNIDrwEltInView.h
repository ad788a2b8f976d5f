// Answered by the elements of a view (annotations, dittos, geometry).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwEltInView;

class ZYNIDrwEltInView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwEltInView, ZYNBaseUnknown)
 public:
  // The view that holds the element.
  virtual HRESULT GetView(ZYNBaseUnknown_var& view) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwEltInView);
