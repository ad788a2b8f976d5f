// The infrastructure's check of a new name.
#pragma once

#include "ZYNPathElement.h"
#include "ZYNUnicodeString.h"

class ZYNFecRenamingCheckServices {
 public:
  // S_OK: the name may be given; S_FALSE: it is in use; E_FAIL: stop.
  static HRESULT IsObjectNameValid(ZYNPathElement* path, const ZYNUnicodeString& name);
};
