// Shared between the object-model sources of the stand-in.
#pragma once

#include "ZYNBaseUnknown.h"

namespace zyn::internal {
struct DictionaryImpl {
  ZYNFactory factory;
  const ZYNMetaClass* meta;
};
// The implementation of `iid` for `lateType` or one of its base late types.
const DictionaryImpl* FindImplementation(const char* lateType, const IID& iid);
}  // namespace zyn::internal
