// The forwarding of ZYNIContextualMenu to an implementation class that
// declares GetContextualMenu itself: ZYNTie<TIEZYNIContextualMenu, Impl, kind>
// is the forwarder.
#pragma once

#include "ZYNIContextualMenu.h"
#include "ZYNTie.h"

template <class Impl>
class TIEZYNIContextualMenu : public ZYNTieBase<ZYNIContextualMenu, Impl> {
 public:
  TIEZYNIContextualMenu(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIContextualMenu, Impl>(impl, kind) {}
  HRESULT GetContextualMenu(ZYNCmdContainer*& menu) override { return this->TieImpl()->GetContextualMenu(menu); }
};
