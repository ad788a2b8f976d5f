/*
 * Keeps a counted set of the names of sibling objects, so that a caller can ask whether a
 * candidate name is taken. Each name becomes a key, lower-cased unless case matters, and lookups
 * go through the same conversion. Siblings without the naming interface have no key and are only
 * counted.
 */
#include "ZYNQrlSiblingNames.h"

#include "ZYNIDbsComponentNaming.h"
#include "ZYNQrlAssertion.h"

ZYNQrlSiblingNames::ZYNQrlSiblingNames(unsigned char code, unsigned char caseSensitive)
    : _less{code}, _case(caseSensitive), _keys(_less) {}

ZYNQrlSiblingNames::ZYNQrlSiblingNames(ZYNListValZYNBaseUnknown_var& siblings, unsigned char code,
                                       unsigned char caseSensitive)
    : ZYNQrlSiblingNames(code, caseSensitive) {
  for (int i = siblings.Size(); i >= 1; --i) Add(siblings[i].get());
}

bool ZYNQrlSiblingNames::Add(ZYNBaseUnknown* sibling, ZYNUnicodeString* key) {
  ZYNIDbsComponentNaming_var naming(sibling);
  if (!naming) {
    ++_unnamed;
    return false;
  }
  // A fresh string per sibling: a failed lookup leaves nothing behind.
  ZYNUnicodeString name;
  if (FAILED(naming->GetObjectName(name))) return false;
  ZYNUnicodeString k = KeyOfName(name);
  AddKey(k);
  if (key) *key = k;
  return true;
}

void ZYNQrlSiblingNames::AddKey(const ZYNUnicodeString& key) { ++_keys[key]; }

void ZYNQrlSiblingNames::RemoveKey(const ZYNUnicodeString& key) {
  auto it = _keys.find(key);
  // Two siblings may share a key: the first removal takes the count from 2 to 1 and the name stays
  // taken, the second erases it. A key that is not in the map is ignored.
  if (it != _keys.end() && --it->second == 0) _keys.erase(it);
}

ZYNUnicodeString ZYNQrlSiblingNames::KeyOfName(const ZYNUnicodeString& name) const {
  ZYNUnicodeString key = name;
  if (!_case) key.ToLower();
  return key;
}

bool ZYNQrlSiblingNames::SameKey(const ZYNUnicodeString& a, const ZYNUnicodeString& b) const {
  return !_less(a, b) && !_less(b, a);
}

bool ZYNQrlSiblingNames::Contains(const ZYNUnicodeString& candidate) const {
  for (int i = 0; i < _unnamed; ++i) ZYNQRL_ASSERT_NULL_HANDLER();
  return _keys.count(KeyOfName(candidate.Strip(ZYNUnicodeString::ZYNStripModeBoth))) != 0;
}
