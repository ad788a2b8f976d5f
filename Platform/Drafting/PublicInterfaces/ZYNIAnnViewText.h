// What makes an annotation the view text of a view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnViewText;

class ZYNIAnnViewText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnViewText, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAnnViewText);
