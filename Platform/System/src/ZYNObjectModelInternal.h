// Shared between the object-model sources of the stand-in.
#pragma once

#include <string>

#include "ZYNDictionary.h"

namespace zyn::internal {
struct DictionaryImpl {
  ZYNFactory factory;
  const ZYNMetaClass* meta;
  ZYNTieFactory tie;
  ZYNImplementationCondition condition;
  std::string conditionName;
};
// The implementation of `iid` for `object` of `lateType` or one of its base
// late types: the first entry whose condition, if any, accepts the object.
const DictionaryImpl* FindImplementation(ZYNBaseUnknown* object, const char* lateType, const IID& iid);
}  // namespace zyn::internal
