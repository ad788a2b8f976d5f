// The naming context of sheets.
#pragma once

#include "ZYNIDbsComponentNaming.h"

// Keeps no state between its three naming answers; the path and checkSetting bear only on which
// components are compared, while the other two answers depend on the sheet alone.
class ZYNESheetDbsComponentNaming : public ZYNIDbsComponentNaming {
  ZYN_DECLARE_CLASS(ZYNESheetDbsComponentNaming)
 public:
  HRESULT GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                     ZYNListValZYNBaseUnknown_var& components) override;
  HRESULT NeedsNameInitialization() override;
  HRESULT GetObjectName(ZYNUnicodeString& name) override;
};

ZYNBaseUnknown* CreateBOAZYNIDbsComponentNamingZYNESheetDbsComponentNaming();
