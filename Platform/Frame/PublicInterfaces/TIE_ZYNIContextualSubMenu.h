// The forwarding of ZYNIContextualSubMenu to an implementation class that
// declares GetContextualSubMenu itself: ZYNTie<TIEZYNIContextualSubMenu, Impl,
// kind> is the forwarder.
#pragma once

#include "ZYNIContextualSubMenu.h"
#include "ZYNTie.h"

template <class Impl>
class TIEZYNIContextualSubMenu : public ZYNTieBase<ZYNIContextualSubMenu, Impl> {
 public:
  TIEZYNIContextualSubMenu(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIContextualSubMenu, Impl>(impl, kind) {}
  ZYNCmdAccess* GetContextualSubMenu() override { return this->TieImpl()->GetContextualSubMenu(); }
};
