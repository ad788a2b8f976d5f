// Interface queries by interface name, and the list of raw component
// pointers that services take.
#pragma once

#include "ZYNLists.h"

// Raw component pointers, no reference held.
using ZYNListPtrIUnknown = ZYNListPtr<ZYNBaseUnknown>;

// Queries `object` for the interface of that name (an interface the object
// modeler knows: declared, or met by a forwarder or an implementation).
// E_NOINTERFACE for an unknown name, E_INVALIDARG without object or out.
HRESULT ZYNQueryInterfaceByName(ZYNBaseUnknown* object, const ZYNString& interfaceName, void** out);
