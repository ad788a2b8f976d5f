// A dimension seen as an annotation.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnDimension;

class ZYNIAnnDimension : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimension, ZYNBaseUnknown)
 public:
  // The dimension's line object (a new reference), or null.
  virtual HRESULT GetDimensionLine(ZYNBaseUnknown*& line) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimension);
