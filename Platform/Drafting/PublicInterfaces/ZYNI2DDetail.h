// Answered by 2D detail views.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DDetail;

class ZYNI2DDetail : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DDetail, ZYNBaseUnknown)
 public:
  // The sheet of details that holds the detail (a new reference), or null.
  virtual ZYNBaseUnknown* GetDetailSheet() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DDetail);
