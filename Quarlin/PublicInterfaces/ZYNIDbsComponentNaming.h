// The name-unicity context of sheets, views and 2D-layout filters.
#pragma once

#include "ZYNLists.h"
#include "ZYNPathElement.h"

extern const IID IID_ZYNIDbsComponentNaming;

class ZYNIDbsComponentNaming : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsComponentNaming, ZYNBaseUnknown)
 public:
  // The objects whose names the object's name must differ from. With
  // `checkSetting`, S_FALSE and an empty list when the unicity setting is 0.
  virtual HRESULT GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                             ZYNListValZYNBaseUnknown_var& components) = 0;
  // S_OK when the naming services are to initialise the object's name.
  virtual HRESULT NeedsNameInitialization() = 0;
  virtual HRESULT GetObjectName(ZYNUnicodeString& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsComponentNaming);
