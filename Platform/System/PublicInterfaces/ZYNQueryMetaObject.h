// Meta-classes looked up by class name.
#pragma once

#include "ZYNBaseUnknown.h"

// S_OK with `meta` set to the meta-class of that name, or E_FAIL with it null
// when no class of that name has made its meta-class.
HRESULT QueryMetaObject(const char* className, const ZYNMetaClass*& meta);
