// The availability answers of views: the view adapter's, with the view-text
// rules (a view text may be added; view texts may be aligned).
#pragma once

#include "ZYNDftViewContextualMenuInfosAdapt.h"

class ZYNEViewContextualMenuInfos : public ZYNDftViewContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNEViewContextualMenuInfos)
 public:
  HRESULT AllowAddViewText() override;
  HRESULT AllowViewTextAlignment() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNEViewContextualMenuInfos();
