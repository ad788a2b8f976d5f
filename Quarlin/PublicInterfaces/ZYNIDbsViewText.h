// A view text: the annotation that names its view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDbsViewText;

class ZYNIDbsViewText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsViewText, ZYNBaseUnknown)
 public:
  virtual HRESULT GetView(ZYNBaseUnknown_var& view) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsViewText);
