// The items given to a favourite combo before it filled itself, in the
// order in which they are to be appended.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

class ZYNQrlFavComboCacheData : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlFavComboCacheData)
 public:
  ZYNQrlFavComboCacheData() = default;
  ZYNListValZYNBaseUnknown_var _items;
};
