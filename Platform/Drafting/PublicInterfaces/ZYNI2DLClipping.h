// Clipping of a 2D-layout view: the clipping frame (a rectangle of the view)
// and the back clipping plane (at a distance behind the view's plane).
#pragma once

#include "ZYN2DLClipProfileVP.h"
#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLClipping;

class ZYNI2DLClipping : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLClipping, ZYNBaseUnknown)
 public:
  virtual HRESULT ActivateClippingFrame(unsigned char on) = 0;
  // 1 while the frame clips the view.
  virtual HRESULT GetClippingFrameState(int& state) = 0;
  virtual HRESULT ReservedOperation3() = 0;
  virtual HRESULT ReservedOperation4() = 0;
  virtual HRESULT ReservedOperation5() = 0;
  virtual HRESULT ReservedOperation6() = 0;
  virtual HRESULT ReservedOperation7() = 0;
  virtual HRESULT ReservedOperation8() = 0;
  virtual HRESULT SetClippingFrame(double xmin, double xmax, double ymin, double ymax) = 0;
  virtual HRESULT IsClippingFrameDefined(unsigned char& defined) = 0;
  virtual HRESULT ReservedOperation11() = 0;
  virtual HRESULT ReservedOperation12() = 0;
  virtual HRESULT ReservedOperation13() = 0;
  virtual HRESULT SetBackClippingPlaneDistance(double distance) = 0;
  virtual HRESULT GetBackClippingPlaneState(unsigned char& active) = 0;
  virtual HRESULT ReservedOperation16() = 0;
  virtual HRESULT ActivateBackClippingPlane(unsigned char on) = 0;
  // The kind of clipping applied to the view.
  virtual HRESULT GetClippingType(int& type) = 0;
  // Non-zero while the first, respectively second, kind of 3D clipping
  // applies to the view.
  virtual unsigned char IsFirst3DClippingActivated() = 0;
  virtual unsigned char IsSecond3DClippingActivated() = 0;
  // The flag kept beside the back clipping plane.
  virtual HRESULT GetBackClippingPlaneFlag(unsigned char& flag) = 0;
  // The visual properties of the profile drawn around the clipped view.
  virtual HRESULT GetClipProfileVisualProperties(ZYN2DLClipProfileVP& properties) = 0;
  virtual HRESULT SetClipProfileVisualProperties(const ZYN2DLClipProfileVP& properties) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLClipping);
