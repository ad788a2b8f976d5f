// Answered by dittos: instances of a 2D detail placed in a view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DDitto;

class ZYNI2DDitto : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DDitto, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DDitto);
