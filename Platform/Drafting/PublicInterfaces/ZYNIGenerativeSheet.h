// A sheet of generated views: how they are positioned (0 centre of gravity, 1 3D axis).
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIGenerativeSheet;

class ZYNIGenerativeSheet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGenerativeSheet, ZYNBaseUnknown)
 public:
  virtual HRESULT GetGenerativePositioning(int& positioning) = 0;
  virtual HRESULT SetGenerativePositioning(int positioning) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGenerativeSheet);
