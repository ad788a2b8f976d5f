// The object of a path that answers an interface, held by a handle.
#pragma once

#include "ZYNPathElement.h"

// The platform path's search by interface; a null handle when no object of
// the path answers it.
template <class Itf>
ZYNVar<Itf> ZYNQrlSearchPath(const ZYNPathElement& path) {
  ZYNVar<Itf> found;
  void* p = nullptr;
  if (SUCCEEDED(path.Search(Itf::ClassId(), &p)) && p) found.Attach(static_cast<Itf*>(p));
  return found;
}
