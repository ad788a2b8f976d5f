// Services over dittos (instances of 2D details) and the elements shown
// through them.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNI2DDitto;

class ZYNDfsDittoServices {
 public:
  // S_OK when the ditto may be exposed (its detail's elements shown in
  // place), S_FALSE when not.
  static HRESULT IsDittoExposable(ZYNI2DDitto* ditto);
  // Whether the element (of a 2D detail) may be modified where it is shown.
  static HRESULT IsModifiable(const ZYNBaseUnknown_var& element, unsigned char& modifiable);
};
