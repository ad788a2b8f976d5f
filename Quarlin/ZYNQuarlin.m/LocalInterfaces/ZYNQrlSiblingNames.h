// The names of an object's siblings under the unicity rules of the naming
// toolbox, indexed.
#pragma once

#include <map>

#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

class ZYNBaseUnknown;

// Every sibling's name read once, so that each candidate costs one lookup:
// exact comparison under the code rule, the collating order otherwise, case
// folded unless asked. Keys can be added and removed, so that one index
// follows a row of renames. Siblings without a naming context are still
// reported at every search, as a scan would.
class ZYNQrlSiblingNames {
 public:
  ZYNQrlSiblingNames(unsigned char code, unsigned char caseSensitive);
  ZYNQrlSiblingNames(ZYNListValZYNBaseUnknown_var& siblings, unsigned char code, unsigned char caseSensitive);

  // Reads the sibling's name into the index and gives its key; false when the
  // sibling has no naming context (counted) or its name cannot be read.
  bool Add(ZYNBaseUnknown* sibling, ZYNUnicodeString* key = nullptr);
  void AddKey(const ZYNUnicodeString& key);
  void RemoveKey(const ZYNUnicodeString& key);
  // A sibling's name as the index holds it.
  ZYNUnicodeString KeyOfName(const ZYNUnicodeString& name) const;
  // True when both keys are one name under the rules.
  bool SameKey(const ZYNUnicodeString& a, const ZYNUnicodeString& b) const;
  bool Contains(const ZYNUnicodeString& candidate) const;
  bool ExactRule() const { return _less.code != 0; }

 private:
  struct Less {
    unsigned char code;
    bool operator()(const ZYNUnicodeString& a, const ZYNUnicodeString& b) const {
      return code ? a.u16() < b.u16() : a.SortCompare(b, 1) < 0;
    }
  };
  Less _less;
  unsigned char _case;
  int _unnamed = 0;
  std::map<ZYNUnicodeString, int, Less> _keys;
};
