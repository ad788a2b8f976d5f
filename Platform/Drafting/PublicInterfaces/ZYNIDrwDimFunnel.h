// The funnel of linear extension lines: the extension line slopes outward
// over the funnel's width, at its angle, and runs on for its height.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimFunnel;

// Operations keep the platform's order; the setters that follow them are not
// served by this stand-in.
class ZYNIDrwDimFunnel : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimFunnel, ZYNBaseUnknown)
 public:
  virtual HRESULT GetAngle(double& angle) = 0;  // degrees
  virtual HRESULT GetHeight(double& height) = 0;
  virtual HRESULT GetWidth(double& width) = 0;
  virtual HRESULT GetMode(int& mode) = 0;
  // 0 on the first extension line, 1 on the second, 2 on both.
  virtual HRESULT GetSide(int& side) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimFunnel);
