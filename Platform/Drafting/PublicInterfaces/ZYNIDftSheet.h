// A drafting sheet: its projection method (0 first angle, 1 third angle).
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDftSheet;

class ZYNIDftSheet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftSheet, ZYNBaseUnknown)
 public:
  virtual HRESULT GetProjectionMethod(int& method) = 0;
  virtual HRESULT SetProjectionMethod(int method) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftSheet);
