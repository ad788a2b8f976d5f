// A record of visualisation properties, read and written through
// ZYNIVisProperties.
#pragma once

#include "ZYNBaseUnknown.h"

// Which properties a read or write of ZYNIVisProperties is about (7: the
// properties that carry the show attribute).
using ZYNVisPropertyType = int;

// Show attribute: 0 shown, 1 hidden.
using ZYNShowAttribut = int;

class ZYNVisPropertiesValues {
 public:
  // E_FAIL, with `show` untouched, while the record holds no show attribute.
  HRESULT GetShowAttr(ZYNShowAttribut& show) const;
  HRESULT SetShowAttr(ZYNShowAttribut show);

 private:
  bool _hasShow = false;
  ZYNShowAttribut _show = 0;
};
