// The snapshot of the current selection on which the conditions of a context
// bar are evaluated: one element per selected path, in selection order. It
// lives for one refill of the bar.
#pragma once

#include "ZYNLists.h"
#include "ZYNQrlCtxBarCSOElem.h"

class ZYNQrlCtxBarCSOState : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarCSOState)
 public:
  ZYNQrlCtxBarCSOState();

  // Adds an element for the path at the end; a null path still adds one,
  // which holds no path.
  void Append(ZYNPathElement* path);

  static ZYNBaseUnknown* CreateItself();

  // The ZYNQrlCtxBarCSOElem elements, from 0, each held only here. The
  // conditions read them directly.
  ZYNOmxBaseVector elements;

 protected:
  ~ZYNQrlCtxBarCSOState() override;
};
