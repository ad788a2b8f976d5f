// The constraint side of a dimension: whether it drives the geometry or
// only measures it.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNICst;

// The modes, compared as texts.
inline constexpr const char* ZYNCstVal_Mode_Constrained = "Constrained";  // driving
inline constexpr const char* ZYNCstVal_Mode_Measured = "Measured";

class ZYNICst : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICst, ZYNBaseUnknown)
 public:
  virtual HRESULT GetMode(ZYNUnicodeString& mode) = 0;
  virtual HRESULT SetMode(const ZYNUnicodeString& mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICst);
