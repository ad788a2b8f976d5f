// An object that owns a 3D grid (a 2D-layout view or section).
#pragma once

#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDibBansenOwner;

class ZYNIDibBansenOwner : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibBansenOwner, ZYNBaseUnknown)
 public:
  // The working support the grid lies on.
  virtual HRESULT GetWorkingSupport(ZYNBaseUnknown_var& support, unsigned char option) = 0;
  // Whether the grid is shown.
  virtual bool GetGridDisplay() = 0;
  // The plane of the owner (of its view) in space.
  virtual HRESULT GetPlane(ZYNMathPlane& plane) = 0;
  // The owner's two grid states: whether a grid is defined for it, and
  // whether that grid is active. Both must hold for the grid's menu items.
  virtual unsigned char IsGridDefined() = 0;
  virtual unsigned char IsGridActive() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibBansenOwner);
