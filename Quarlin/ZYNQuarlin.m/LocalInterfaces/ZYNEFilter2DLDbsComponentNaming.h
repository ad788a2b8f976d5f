// The naming context of a 2D layout's visualisation filters.
#pragma once

#include "ZYNIDbsComponentNaming.h"

// Answers three naming questions for a filter without keeping state between calls: which
// components its name is compared with, whether the name needs initialising, and what the name is.
class ZYNEFilter2DLDbsComponentNaming : public ZYNIDbsComponentNaming {
  ZYN_DECLARE_CLASS(ZYNEFilter2DLDbsComponentNaming)
 public:
  HRESULT GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                     ZYNListValZYNBaseUnknown_var& components) override;
  HRESULT NeedsNameInitialization() override;
  HRESULT GetObjectName(ZYNUnicodeString& name) override;
};

ZYNBaseUnknown* CreateBOAZYNIDbsComponentNamingZYNEFilter2DLDbsComponentNaming();
