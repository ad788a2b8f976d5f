// The availability answers of labels: the annotation adapter's, with the
// refresh of the attribute display, refused inside 2D-layout containers.
#pragma once

#include "ZYNDftAnnotContextualMenuInfosAdapt.h"

class ZYNDrwLabelContextualMenuInfos : public ZYNDftAnnotContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNDrwLabelContextualMenuInfos)
 public:
  HRESULT AllowRefreshOfAttributeDisplay() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNDrwLabelContextualMenuInfos();
