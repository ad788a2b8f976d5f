/*
 * Resolves an interface name to its IID through the metaclass lookup, then leaves the answer to
 * QueryInterface.
 */
#include "ZYNBaseUnknown.h"

HRESULT ZYNBaseUnknown::QueryInterfaceByName(const char* interfaceName, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  const ZYNMetaClass* meta = ZYNMetaClass::Find(interfaceName);
  if (!meta || meta->GetKind() != ZYNMetaKind_Interface || !meta->GetIID()) return E_NOINTERFACE;
  return QueryInterface(*meta->GetIID(), out);
}
