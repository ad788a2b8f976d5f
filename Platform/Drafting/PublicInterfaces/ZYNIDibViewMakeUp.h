// The make-up of a view: how it is placed and framed on its sheet.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibViewMakeUp;

class ZYNIDibViewMakeUp : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibViewMakeUp, ZYNBaseUnknown)
 public:
  // The two link objects of the view (either may be null).
  virtual HRESULT GetLinks(ZYNBaseUnknown_var& first, ZYNBaseUnknown_var& second) = 0;
  // The view's scale, its angle (radians) and whether its frame is shown;
  // 0x00040201 from a query: valid but driven by something else.
  virtual HRESULT GetScale(double& scale) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT GetFrameVisibility(unsigned char& visible) = 0;
  virtual void SetFrameVisibility(unsigned char visible) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibViewMakeUp);
