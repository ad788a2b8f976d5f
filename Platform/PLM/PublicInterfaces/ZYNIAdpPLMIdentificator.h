// The identity of a product-data element, before it is opened.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIAdpPLMIdentificator;

class ZYNIAdpPLMIdentificator : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAdpPLMIdentificator, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAdpPLMIdentificator);
// Entries are pointers, each holding a reference that the list's owner
// releases (or null).
using ZYNListPtrZYNIAdpPLMIdentificator = ZYNListPtr<ZYNIAdpPLMIdentificator>;

// Reports product-data errors to the user; the callers here pass none.
class ZYNIAdpErrorMonitor;
