// What an idle-filled simple combo was given before its fill.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

class ZYNQrlSimpleComboCacheData : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlSimpleComboCacheData)
 public:
  ZYNQrlSimpleComboCacheData() = default;
  ZYNListValZYNUnicodeString _labels;
  ZYNListValZYNUnicodeString _second;
  ZYNListValZYNUnicodeString _third;
  int _selectedIndex = -1;
};
