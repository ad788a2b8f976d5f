// The funnel of linear extension lines: the extension line slopes outward
// over the funnel's width, at its angle, and runs on for its height.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimFunnel;

// Operations keep the platform's order.
class ZYNIDrwDimFunnel : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimFunnel, ZYNBaseUnknown)
 public:
  virtual HRESULT GetAngle(double& angle) = 0;  // degrees
  virtual HRESULT GetHeight(double& height) = 0;
  virtual HRESULT GetWidth(double& width) = 0;
  virtual HRESULT GetMode(int& mode) = 0;
  // 0 on the first extension line, 1 on the second, 2 on both.
  virtual HRESULT GetSide(int& side) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT SetHeight(double height) = 0;
  virtual HRESULT SetWidth(double width) = 0;
  virtual HRESULT SetMode(int mode) = 0;
  virtual HRESULT SetSide(int side) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimFunnel);
