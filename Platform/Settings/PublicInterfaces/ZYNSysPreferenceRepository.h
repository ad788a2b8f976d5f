// Named preference repositories: typed values by key. In memory, or, once the
// stand-in is given a settings folder, each read from and saved to its own
// file there.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNSysPreferenceRepository {
 public:
  explicit ZYNSysPreferenceRepository(std::string name) : _name(std::move(name)) {}
  // The repository of that name; the platform keeps it (do not delete). Null
  // for an empty name, a name that cannot be a file name (a path separator or
  // ".."), or one the platform has no repository for.
  static ZYNSysPreferenceRepository* GetPreferenceRepository(const char* name);
  // The newer entry point of the same lookup.
  static ZYNSysPreferenceRepository* GetPreferenceRepositoryEx(const char* name) {
    return GetPreferenceRepository(name);
  }
  const char* GetName() const { return _name.c_str(); }

  // 1 when the key holds a value of that type name ("int" or "ZYNString").
  int IsPresent(const char* key, const char* typeName) const;
  // How many keys the repository holds.
  int GetKeyCount() const { return static_cast<int>(_values.size()); }
  HRESULT ReadPreference(const char* key, int* values, int count);
  // The bytes written, exactly.
  HRESULT ReadPreference(const char* key, ZYNString& value);
  HRESULT WritePreference(const char* key, const int* values, int count);
  HRESULT WritePreference(const char* key, const ZYNString& value);
  // Makes what was written last; a file is replaced whole or not at all
  // (E_FAIL, the previous file as it was).
  HRESULT SaveRepository(const char* path = nullptr);

  // Stand-in side.
  using Value = std::variant<std::vector<long long>, ZYNString>;
  const std::map<std::string, Value>& Values() const { return _values; }
  bool _failSave = false;

 private:
  friend struct ZYNPreferenceFiles;
  std::string _name;
  std::map<std::string, Value> _values;
  std::string _file;          // empty: in memory only
  bool _mustNotSave = false;  // its file could not be read nor moved aside
};
