// The properties of a view that the view property page shows and changes,
// implemented by the libraries that own the views.
//
// Besides S_OK an answer may be S_FALSE (nothing changed), 0x00040201 (valid
// but may not be modified), E_NOTIMPL (not offered), E_INVALIDARG or
// E_UNEXPECTED. Flags are one byte.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDrwViewEditProperties;

class ZYNIDrwViewEditProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwViewEditProperties, ZYNBaseUnknown)
 public:
  ZYNIDrwViewEditProperties();
  ZYNIDrwViewEditProperties(const ZYNIDrwViewEditProperties& other);
  // The object can be edited by the page.
  virtual unsigned char IsValid() = 0;
  // The page shows the angle, scale and ratio group.
  virtual unsigned char WithAngleScaleRatioFrame() = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT SetAngle(const double& angle) = 0;
  virtual HRESULT GetScale(double& scale) = 0;
  virtual HRESULT SetScale(const double& scale) = 0;
  virtual HRESULT GetRatio(double& ratio) = 0;
  virtual HRESULT SetRatio(const double& ratio) = 0;
  // The page shows the attributes group.
  virtual unsigned char WithAttributesFrame() = 0;
  virtual HRESULT IsFrameVisible(unsigned char& visible, unsigned char& flag) = 0;
  virtual HRESULT SetFrameVisibility(unsigned char visible) = 0;
  virtual HRESULT IsLocked(unsigned char& locked, unsigned char& flag) = 0;
  virtual HRESULT SetLock(unsigned char locked) = 0;
  virtual HRESULT GetViewName(ZYNUnicodeString& prefix, ZYNUnicodeString& ident, ZYNUnicodeString& suffix,
                              unsigned char& flag) = 0;
  virtual HRESULT SetViewName(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                              const ZYNUnicodeString& suffix) = 0;
  virtual HRESULT IsClippingActivated(unsigned char& activated) = 0;
  virtual HRESULT SetClipping(unsigned char activated) = 0;
  virtual HRESULT GetLayoutableInfo(int& info) = 0;
  virtual HRESULT SetLayoutableInfo(int info) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwViewEditProperties);
