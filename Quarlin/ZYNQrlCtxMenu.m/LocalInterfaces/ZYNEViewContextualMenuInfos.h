// The availability answers of views: the view adapter's, with the view-text
// rules (a view text may be added; view texts may be aligned), no display
// and no display areas, and the refresh of the attribute display.
#pragma once

#include "ZYNDftViewContextualMenuInfosAdapt.h"

class ZYNEViewContextualMenuInfos : public ZYNDftViewContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNEViewContextualMenuInfos)
 public:
  HRESULT AllowAddViewText() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowEditDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
  HRESULT AllowRefreshOfAttributeDisplay() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNEViewContextualMenuInfos();
