// Answered by the views of a 2D layout.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLView;

class ZYNI2DLView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLView, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DLView);
