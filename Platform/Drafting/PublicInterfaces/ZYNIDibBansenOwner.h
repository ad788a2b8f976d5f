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
  // Puts the grid on another working support.
  virtual HRESULT SetWorkingSupport(const ZYNBaseUnknown_var& support) = 0;
  // Shows or hides the grid.
  virtual HRESULT SetGridDisplay(bool displayed) = 0;
  // Redraws the grid after changes to it.
  virtual HRESULT RefreshGrid() = 0;
  // Whether the grid carries properties of its own; without them it follows
  // the user's grid options.
  virtual unsigned char HasOwnGridProperties() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibBansenOwner);
