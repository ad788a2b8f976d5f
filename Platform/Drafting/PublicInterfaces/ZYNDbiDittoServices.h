// Services over dittos, under the name the drafting data model gives them;
// they answer as ZYNDfsDittoServices does.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNI2DDitto;

class ZYNDbiDittoServices {
 public:
  // S_OK when the ditto may be exposed, S_FALSE when not.
  static HRESULT IsDittoExposable(ZYNI2DDitto* ditto);
};
