// The view properties of detail definitions ("DrwDetail"): no angle and no
// lock of their own; the name is the detail's alias, given whole as the
// prefix.
#pragma once

#include "ZYNViewDrwEditPropertiesAdapt.h"

class ZYNEDetailViewEditProperties : public ZYNViewDrwEditPropertiesAdapt {
  ZYN_DECLARE_CLASS(ZYNEDetailViewEditProperties)
 public:
  HRESULT GetAngle(double& angle) override;
  HRESULT SetAngle(const double& angle) override;
  HRESULT IsLocked(unsigned char& locked, unsigned char& flag) override;
  HRESULT SetLock(unsigned char locked) override;
  HRESULT GetViewName(ZYNUnicodeString& prefix, ZYNUnicodeString& ident, ZYNUnicodeString& suffix,
                      unsigned char& flag) override;
  HRESULT SetViewName(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                      const ZYNUnicodeString& suffix) override;
};
