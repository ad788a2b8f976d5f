// The naming context of views: compared within their sheet or the whole drawing.
#pragma once

#include "ZYNIDbsComponentNaming.h"

class ZYNEViewDbsComponentNaming : public ZYNIDbsComponentNaming {
  ZYN_DECLARE_CLASS(ZYNEViewDbsComponentNaming)
 public:
  HRESULT GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                     ZYNListValZYNBaseUnknown_var& components) override;
  HRESULT NeedsNameInitialization() override;
  HRESULT GetObjectName(ZYNUnicodeString& name) override;
};

ZYNBaseUnknown* CreateBOAZYNIDbsComponentNamingZYNEViewDbsComponentNaming();
