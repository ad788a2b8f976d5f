// Where the formats of a sheet come from: the formats it offers, and custom
// formats made from a name.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDibFormatSource;

class ZYNIDibFormatSource : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibFormatSource, ZYNBaseUnknown)
 public:
  // Appends the formats offered (each answers ZYNIDibFormat).
  virtual HRESULT GetFormats(ZYNListValZYNBaseUnknown_var& formats) = 0;
  // A new custom format of that name, offered from now on; `format` gets a
  // reference that the caller releases. The last argument is the platform's.
  virtual HRESULT CreateCustomFormat(const ZYNUnicodeString& name, ZYNBaseUnknown*& format, int mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibFormatSource);
