// The availability answers of texts: the annotation adapter's, with the lock
// and the alignment of view texts taken from their view, no upgrade, and the
// refresh of linked attribute displays.
#pragma once

#include "ZYNDftAnnotContextualMenuInfosAdapt.h"

class ZYNDrwTextContextualMenuInfos : public ZYNDftAnnotContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNDrwTextContextualMenuInfos)
 public:
  HRESULT IsLocked() override;
  HRESULT IsLockedWithInheritance() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowUpgrade() override;
  HRESULT AllowRefreshOfAttributeDisplay() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNDrwTextContextualMenuInfos();
