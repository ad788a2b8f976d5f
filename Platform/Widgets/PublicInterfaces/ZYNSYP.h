// Bindings between properties of introspectable objects.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNSYP {
 public:
  // Copies the source property into the target property now and whenever the
  // source announces a change of it (DispatchModifyProperty), while both
  // objects live. Both properties must be of one kind (object, integer or
  // text) and the target writable. E_INVALIDARG for a null object or name,
  // E_FAIL when either property is unknown.
  static HRESULT Connect(ZYNBaseUnknown* source, const char* sourceProperty, ZYNBaseUnknown* target,
                         const char* targetProperty, int mode);
};
