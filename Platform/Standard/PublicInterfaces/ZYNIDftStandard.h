// A drafting standard as a named object of the standard catalog.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftStandard;

class ZYNIDftStandard : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftStandard, ZYNBaseUnknown)
 public:
  // The standard's name as a new null-terminated wide string that the
  // caller frees with delete[]; null when it has none.
  virtual wchar_t* GetStandardName() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftStandard);
