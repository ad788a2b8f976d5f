// Motif files of area-fill patterns.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDrwMotifPattern {
 public:
  // The full path of the motif file `name` in the motif folders; E_FAIL with
  // an empty path when it is not there, E_INVALIDARG for a name that is not a
  // plain file name (a path, "." or "..").
  static HRESULT SearchFullPath(const ZYNUnicodeString& name, ZYNUnicodeString& fullPath);
};
