// The availability answers of tables: the annotation adapter's, with the
// refresh of the attribute display, allowed when one of the cells allows it.
#pragma once

#include "ZYNDftAnnotContextualMenuInfosAdapt.h"

class ZYNDrwTableContextualMenuInfos : public ZYNDftAnnotContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNDrwTableContextualMenuInfos)
 public:
  HRESULT AllowRefreshOfAttributeDisplay() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNDrwTableContextualMenuInfos();
