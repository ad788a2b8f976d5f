// Answered by the sections of a 2D layout.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLSection;

class ZYNI2DLSection : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLSection, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DLSection);
