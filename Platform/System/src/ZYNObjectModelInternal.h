// Shared between the object-model sources of the stand-in.
#pragma once

#include <string>

#include "ZYNDictionary.h"

namespace zyn::internal {
struct DictionaryImpl {
  ZYNFactory factory = nullptr;
  const ZYNMetaClass* meta = nullptr;
  ZYNTieFactory tie = nullptr;
  ZYNImplementationCondition condition = nullptr;
  std::string conditionName;
  // A condition given by name only: where to find it ("" the program), and
  // whether it was looked up already (`condition` then holds what was found).
  bool named = false;
  std::string library;
  bool resolved = false;
  bool HasCondition() const { return condition || named; }
};
// The implementation of `iid` for `object` of `lateType` or one of its base
// late types: the first entry whose condition, if any, accepts the object.
const DictionaryImpl* FindImplementation(ZYNBaseUnknown* object, const char* lateType, const IID& iid);
}  // namespace zyn::internal
