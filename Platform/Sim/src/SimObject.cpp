/*
 * Implements an object whose class name and kinds are given at run time and whose facets answer
 * for its interfaces. Make creates it under a Ref, and Remove takes away what answers an
 * interface.
 */
#include "SimObject.h"

#include <algorithm>

namespace sim {

Object::Object(std::string lateType, std::vector<std::string> kinds)
    : _lateType(std::move(lateType)), _kinds(std::move(kinds)) {}

Ref<Object> Object::Make(std::string lateType, std::vector<std::string> kinds) {
  return Ref<Object>::Adopt(new Object(std::move(lateType), std::move(kinds)));
}

bool Object::IsAKindOf(const char* className) const {
  if (!className) return false;
  // The kinds given at creation are tried first, then the base class decides.
  if (std::find(_kinds.begin(), _kinds.end(), className) != _kinds.end()) return true;
  return ZYNBaseUnknown::IsAKindOf(className);
}

void Object::Remove(const IID& iid) {
  // Drops every facet that answers the interface, not just the first. A facet that answers several
  // interfaces goes as a whole, so its others are lost from the list too.
  std::erase_if(_facets, [&](ZYNBaseUnknown* f) { return f->FindOwnInterface(iid) != nullptr; });
  DetachAnswering(iid);
}

long LiveObjects() { return ZYNBaseUnknown::LiveObjects(); }

}  // namespace sim
