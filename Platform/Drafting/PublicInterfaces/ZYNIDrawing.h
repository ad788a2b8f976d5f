// A drawing or a 2D layout: a list of sheets.
#pragma once

#include "ZYNISpecObject.h"

extern const IID IID_ZYNIDrawing;

class ZYNIDrawing : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrawing, ZYNBaseUnknown)
 public:
  // The sheets, in the drawing's order.
  virtual ZYNListValZYNISpecObject_var GetSheetList() = 0;
  // The sheet shown now (a new reference), or null.
  virtual ZYNBaseUnknown* GetCurrentSheet() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrawing);
