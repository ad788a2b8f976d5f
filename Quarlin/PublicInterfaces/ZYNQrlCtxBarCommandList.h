// A named group of context-bar commands: one container item on the bar
// when two or more of them are placed.
#pragma once

#include "ZYNLists.h"
#include "ZYNQrlCtxBarCommand.h"

class ZYNQrlCtxBarCommandList : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarCommandList)
 public:
  explicit ZYNQrlCtxBarCommandList(ZYNString name);

  static ZYNBaseUnknown* CreateItself();

  // The ZYNQrlCtxBarCommand commands, in order, each with a reference. The
  // model that owns the list appends to it directly.
  ZYNOmxBaseVector commands;
  // The name of the container item.
  ZYNString name;

 protected:
  ~ZYNQrlCtxBarCommandList() override;
};
