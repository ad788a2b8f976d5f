// The standards of a document.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftStandardManager;

class ZYNIDftStandardManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftStandardManager, ZYNBaseUnknown)
 public:
  // The name of the document's current standard, as a new null-terminated
  // text the caller frees with delete[]; null when there is none.
  virtual HRESULT GetCurrentStandardName(wchar_t*& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftStandardManager);
