// Base of the view properties that other libraries give for their views: the
// page's validity rule (the view's editor may refuse the feature tab page)
// and the name held in the "Prefix", "Ident" and "Suffix" knowledge
// parameters. The adapter holds no data; it works on the object it is
// attached to.
#pragma once

#include "ZYNIDrwViewEditProperties.h"
#include "ZYNUnicodeString.h"

class ZYNViewEditPropertiesAdapt : public ZYNIDrwViewEditProperties {
  ZYN_DECLARE_CLASS(ZYNViewEditPropertiesAdapt)
 public:
  ZYNViewEditPropertiesAdapt() = default;
  ~ZYNViewEditPropertiesAdapt() override = default;

  // False when DoPreIsValid refuses or the view's editor refuses
  // "FeatureTabPage"; true when the editor cannot be asked.
  unsigned char IsValid() override;
  // Both answer IsValid.
  unsigned char WithAngleScaleRatioFrame() override;
  HRESULT GetAngle(double& angle) override = 0;
  HRESULT SetAngle(const double& angle) override = 0;
  HRESULT GetScale(double& scale) override = 0;
  HRESULT SetScale(const double& scale) override = 0;
  HRESULT GetRatio(double& ratio) override = 0;
  HRESULT SetRatio(const double& ratio) override = 0;
  unsigned char WithAttributesFrame() override;
  HRESULT IsFrameVisible(unsigned char& visible, unsigned char& flag) override = 0;
  HRESULT SetFrameVisibility(unsigned char visible) override = 0;
  HRESULT IsLocked(unsigned char& locked, unsigned char& flag) override = 0;
  HRESULT SetLock(unsigned char locked) override = 0;
  HRESULT GetViewName(ZYNUnicodeString& prefix, ZYNUnicodeString& ident, ZYNUnicodeString& suffix,
                      unsigned char& flag) override = 0;
  HRESULT SetViewName(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                      const ZYNUnicodeString& suffix) override = 0;
  HRESULT IsClippingActivated(unsigned char& activated) override = 0;
  HRESULT SetClipping(unsigned char activated) override = 0;
  // E_NOTIMPL.
  HRESULT GetLayoutableInfo(int& info) override;
  HRESULT SetLayoutableInfo(int info) override;

 protected:
  // Whether the object may be edited at all, before its editor is asked:
  // true.
  virtual bool DoPreIsValid();

  // The three name parts: E_NOTIMPL for an object without a view-name owner,
  // E_UNEXPECTED when a parameter or its value is missing (parts already read
  // stay written).
  HRESULT DoGetViewNameForCKE(ZYNUnicodeString& prefix, ZYNUnicodeString& ident, ZYNUnicodeString& suffix);
  // Writes the parts that differ, then makes the name unique and activates
  // the name's relation; S_FALSE when no part differs. Nothing is written
  // when a parameter is missing (E_UNEXPECTED).
  HRESULT DoSetViewNameForCKE(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                              const ZYNUnicodeString& suffix);
};
