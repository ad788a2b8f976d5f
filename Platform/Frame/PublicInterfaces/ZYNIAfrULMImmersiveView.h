// A user-interface component shown as an immersive panel: it gives the frame
// object that holds its contents.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAfrULMImmersiveView;

class ZYNIAfrULMImmersiveView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAfrULMImmersiveView, ZYNBaseUnknown)
 public:
  // The frame object, with a reference; E_FAIL, null, when there is none.
  virtual HRESULT GetFrame(ZYNBaseUnknown** frame) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAfrULMImmersiveView);
