// What the three naming contexts share: the unicity settings and the name.
#pragma once

#include "ZYNPathElement.h"
#include "ZYNSettingRepository.h"
#include "ZYNUnicodeString.h"

namespace ZYNQrlComponentNaming {
inline constexpr const char* kLayoutRepository = "ZYN2DLToolsOptions";
inline constexpr const char* kDraftingRepository = "DraftingOptions";

// The repository of sheets and views: the 2D-layout tools' one when the path
// holds a 2D layout.
ZYNSysSettingRepository* RepositoryOfPath(const ZYNPathElement& path);
// The integer setting, 0 when it cannot be read.
int ReadSetting(ZYNSysSettingRepository& repository, const char* key);
// The object's name as the search services read it, with their answer.
HRESULT ObjectName(ZYNBaseUnknown* object, ZYNUnicodeString& name);
}  // namespace ZYNQrlComponentNaming
