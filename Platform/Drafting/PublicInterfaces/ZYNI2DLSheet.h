// Answered by the sheets of a 2D layout.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLSheet;

class ZYNI2DLSheet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLSheet, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DLSheet);
