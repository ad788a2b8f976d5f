// The line object of an annotation dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnDimLine;

class ZYNIAnnDimLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimLine, ZYNBaseUnknown)
 public:
  // How many leader segments the line has.
  virtual int GetCount() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimLine);
