#include "ZYNQueryByName.h"

#include "ZYNDictionary.h"

HRESULT ZYNQueryInterfaceByName(ZYNBaseUnknown* object, const ZYNString& interfaceName, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!object) return E_INVALIDARG;
  const IID* iid = nullptr;
  const ZYNMetaClass* meta = ZYNMetaClass::Find(interfaceName.c_str());
  if (meta && meta->GetKind() == ZYNMetaKind_Interface) iid = meta->GetIID();
  std::vector<ZYNInterfaceEntry> declared;
  if (!iid) {
    declared = ZYNListInterfaces();
    for (const ZYNInterfaceEntry& e : declared)
      if (e.name == interfaceName.c_str()) iid = &e.iid;
  }
  if (!iid) return E_NOINTERFACE;
  return object->QueryInterface(*iid, out);
}
