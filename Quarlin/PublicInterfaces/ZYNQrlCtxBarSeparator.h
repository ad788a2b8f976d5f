// A separator of a context-bar model: placed between two items of the bar.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNQrlCtxBarSeparator : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarSeparator)
 public:
  explicit ZYNQrlCtxBarSeparator(ZYNString name);

  static ZYNBaseUnknown* CreateItself();

  ZYNString name;

 protected:
  ~ZYNQrlCtxBarSeparator() override;
};
