// A sheet of a 2D layout: its layout and its sheet object.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNIDifSheet.h"
#include "ZYNUnicodeString.h"
extern const IID IID_ZYNIDifSheetInstance;

class ZYNIDifSheetInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifSheetInstance, ZYNBaseUnknown)
 public:
  // The layout (answers DIFILayout), or null.
  virtual HRESULT GetLayout(ZYNBaseUnknown_var& layout) = 0;
  virtual HRESULT GetSheetObject(ZYNIDifSheet_var& sheet) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifSheetInstance);
