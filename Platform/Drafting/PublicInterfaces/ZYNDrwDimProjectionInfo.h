// How a dimension is projected onto its view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNDrwDimProjectionInfo;

class ZYNDrwDimProjectionInfo : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNDrwDimProjectionInfo, ZYNBaseUnknown)
 public:
  // The kind of projection (5 true length, 1 to 4, 6 and 7 projected) and a
  // second value of the platform's.
  virtual HRESULT GetProjectionKind(int& kind, int& second) = 0;
};
ZYN_DECLARE_HANDLE(ZYNDrwDimProjectionInfo);
