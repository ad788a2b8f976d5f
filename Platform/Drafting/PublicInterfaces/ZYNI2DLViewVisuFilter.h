// The visualisation filter of a 2D-layout view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLViewVisuFilter;

class ZYNI2DLViewVisuFilter : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLViewVisuFilter, ZYNBaseUnknown)
 public:
  // The filter applied now, as the interface asked (with a reference), or
  // null when none applies.
  virtual HRESULT GetCurrentFilter(const IID& iid, void** filter) = 0;
  // Applies the filter (null: none).
  virtual HRESULT SetCurrentFilter(ZYNBaseUnknown* filter) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLViewVisuFilter);
