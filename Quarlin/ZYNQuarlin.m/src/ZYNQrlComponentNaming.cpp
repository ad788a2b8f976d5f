#include "ZYNQrlComponentNaming.h"

#include "ZYNI2DLayout.h"
#include "ZYNQrlPathSearch.h"
#include "ZYNSearchNameCriteria.h"

namespace ZYNQrlComponentNaming {

ZYNSysSettingRepository* RepositoryOfPath(const ZYNPathElement& path) {
  const char* name = ZYNQrlSearchPath<ZYNI2DLayout>(path) ? kLayoutRepository : kDraftingRepository;
  return ZYNSysSettingRepository::GetRepository(name, 0);
}

int ReadSetting(ZYNSysSettingRepository& repository, const char* key) {
  int value = 0;
  repository.ReadAttr(key, &value, 1);
  return value;
}

// The lookup's own answer: a caller must not compare a name that was never read.
HRESULT ObjectName(ZYNBaseUnknown* object, ZYNUnicodeString& name) {
  return ZYNSearchNameCriteria::GetObjectName(object, name);
}

}  // namespace ZYNQrlComponentNaming
