// Answered by the sub-views of a 2D-layout section.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLViewInSection;

class ZYNI2DLViewInSection : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLViewInSection, ZYNBaseUnknown)
 public:
  // The section the view belongs to, or a null handle.
  virtual ZYNBaseUnknown_var GetSection() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLViewInSection);
