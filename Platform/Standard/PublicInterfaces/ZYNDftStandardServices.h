// The named drafting standards that the standard services find.
#pragma once

#include "ZYNLists.h"

class ZYNDftStandardServices {
 public:
  // Appends the names of every named standard, folder by folder; a name
  // found in several folders comes once per folder.
  static HRESULT ListStandards(ZYNListValZYNUnicodeString& names, int flag);
  // The same, for the out-of-the-box standards only.
  static HRESULT ListOOTBStandards(ZYNListValZYNUnicodeString& names);

  ZYNDftStandardServices() = delete;
};
