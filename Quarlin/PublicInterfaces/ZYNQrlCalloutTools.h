// Which views may stand as detail views or carry a new callout.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNQrlCalloutTools {
 public:
  // 1 when the view is clipped as a detail and stands alone in its own list.
  static unsigned char CanViewBeConsideredAsDetailView(const ZYNBaseUnknown_var& view);
  // S_OK valid, S_FALSE not valid, E_FAIL neither a view nor a capture,
  // E_UNEXPECTED for a null handle.
  static HRESULT IsViewTypeValidToCreateCallout(const ZYNBaseUnknown_var& object);
};
