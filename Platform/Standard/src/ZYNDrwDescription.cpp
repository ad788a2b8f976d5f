/*
 * Keeps a record's parameters in a map by key, hands out values and texts from it, and counts live
 * records from constructor to destructor.
 */
#include "ZYNDrwDescription.h"

#include "SimStandard.h"

namespace {
// Records are handed out for the caller to give back: counted so that tests
// see one that was not.
long g_liveDescriptions = 0;
}  // namespace

ZYNDrwDescription::ZYNDrwDescription() { ++g_liveDescriptions; }
ZYNDrwDescription::~ZYNDrwDescription() { --g_liveDescriptions; }

const ZYNDrwSTDValue* ZYNDrwDescription::GetValue(const char* key) const {
  if (!key) return nullptr;
  auto it = _parameters.find(key);
  // Points into the record's own storage, so the value must not be used after Release; an unknown
  // key gives null.
  return it == _parameters.end() ? nullptr : &it->second.value;
}

int ZYNDrwDescription::GetParameterTexts(const char* key, ZYNUnicodeString& label, ZYNUnicodeString& comment) const {
  if (!key) return 0;
  auto it = _parameters.find(key);
  if (it == _parameters.end()) return 0;
  label = it->second.label;
  comment = it->second.comment;
  return 1;
}

// Destroys at once with no reference count, so the record must come from new and be released once.
void ZYNDrwDescription::Release() { delete this; }

void ZYNDrwDescription::SetParameter(const std::string& key, const ZYNDrwSTDValue& value, const ZYNUnicodeString& label,
                                     const ZYNUnicodeString& comment) {
  // A second call with the same key replaces value, label and comment together.
  _parameters.insert_or_assign(key, Parameter{value, label, comment});
}

long sim::standard::LiveDescriptions() { return g_liveDescriptions; }
