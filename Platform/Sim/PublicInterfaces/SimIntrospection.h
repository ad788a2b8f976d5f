// Reads and sets properties of introspectable objects by name, as the
// styled-widget framework does, through the records of their classes'
// descriptions (the class's own first, then its bases').
#pragma once

#include "SimGuard.h"

#include <string>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNSYPClassDescription;

namespace sim::syp {
// Each answers false when the object has no such property of that kind (or,
// to set, when it is read-only); nothing is changed then.
bool GetInt(ZYNBaseUnknown* object, const std::string& property, int& value);
bool SetInt(ZYNBaseUnknown* object, const std::string& property, int value);
bool GetText(ZYNBaseUnknown* object, const std::string& property, ZYNUnicodeString& value);
bool SetText(ZYNBaseUnknown* object, const std::string& property, const ZYNUnicodeString& value);
bool GetObject(ZYNBaseUnknown* object, const std::string& property, ZYNBaseUnknown_var& value);
bool SetObject(ZYNBaseUnknown* object, const std::string& property, const ZYNBaseUnknown_var& value);
// The description the framework has of the class (made through the class's
// builder by name when needed), or null.
const ZYNSYPClassDescription* Describe(const std::string& className);
// Bindings made and not yet dropped (both objects alive).
int LiveBindings();
}  // namespace sim::syp
