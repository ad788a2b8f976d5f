// A set of product-data components edited together (the contents of an
// editor that shows several).
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIPLMComponentsSet;

class ZYNIPLMComponentsSet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMComponentsSet, ZYNBaseUnknown)
 public:
  // 1: appends the components of the set, in order (an entry may be null).
  virtual HRESULT GetComponents(ZYNListValZYNBaseUnknown_var& components) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMComponentsSet);
