// Named setting repositories with typed attributes, lock information and
// saving; named preference repositories.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNSysPreferenceRepository.h"
#include "ZYNUnicodeString.h"

// Information on one attribute of a repository.
class ZYNSettingInfo {
 public:
  // The lock state as text: "Locked" or "Unlocked".
  HRESULT MapLock(ZYNString& state) const;
  // The lock state as one character: 'r' (read only) for an attribute the
  // administrator locked, 'w' otherwise.
  HRESULT GetLockCharacter(char& lock) const;
  bool IsLocked() const { return _locked; }
  void SetLocked(bool locked) { _locked = locked; }

 private:
  bool _locked = false;
};

// Typed attributes kept by name. An attribute is of one family: integers
// (int, unsigned, short, bool, char), reals (double, float) or texts
// (ZYNUnicodeString, ZYNString); a read in another family reads nothing.
class ZYNAttributeStore {
 public:
  using Value = std::variant<std::vector<long long>, std::vector<double>, std::vector<ZYNUnicodeString>>;
  const Value* Find(const std::string& key) const;
  void Put(const std::string& key, Value value) { _values[key] = std::move(value); }
  void Remove(const std::string& key) { _values.erase(key); }
  void Clear() { _values.clear(); }
  const std::map<std::string, Value>& All() const { return _values; }

 private:
  std::map<std::string, Value> _values;
};

class ZYNSettingRepository {
 public:
  explicit ZYNSettingRepository(std::string name) : _name(std::move(name)) {}
  virtual ~ZYNSettingRepository() = default;
  // The repository of that name opened with an access mode (1: read); the
  // platform keeps it. Null when the platform has none.
  static ZYNSettingRepository* GetRepository(const char* name, int access);
  const char* GetName() const { return _name.c_str(); }

  // Reads at most `count` values into `values`; gives the number read (0 when
  // the attribute is missing or of another family).
  int ReadAttr(const char* key, int* values, int count = 1);
  int ReadAttr(const char* key, unsigned int* values, int count = 1);
  int ReadAttr(const char* key, short* values, int count = 1);
  int ReadAttr(const char* key, bool* values, int count = 1);
  int ReadAttr(const char* key, unsigned char* values, int count = 1);
  int ReadAttr(const char* key, double* values, int count = 1);
  int ReadAttr(const char* key, float* values, int count = 1);
  int ReadAttr(const char* key, ZYNUnicodeString* values, int count = 1);
  int ReadAttr(const char* key, ZYNString* values, int count = 1);
  // Writes `count` values; gives the number written.
  int WriteAttr(const char* key, const int* values, int count = 1);
  int WriteAttr(const char* key, const unsigned int* values, int count = 1);
  int WriteAttr(const char* key, const double* values, int count = 1);
  int WriteAttr(const char* key, const ZYNUnicodeString* values, int count = 1);
  int WriteAttr(const char* key, const ZYNString* values, int count = 1);

  HRESULT GetInfo(const char* key, ZYNSettingInfo* info, int flag = 0);
  HRESULT SaveRepository();

  // Stand-in side.
  ZYNAttributeStore& Store() { return _store; }
  std::map<std::string, bool>& Locks() { return _locks; }
  bool _failInfo = false;
  bool _failSave = false;
  bool _failWrite = false;

 private:
  template <class T>
  int ReadInt(const char* key, T* values, int count);
  template <class T>
  int ReadReal(const char* key, T* values, int count);
  int Write(const char* key, ZYNAttributeStore::Value value, const std::string& shown);
  std::string _name;
  ZYNAttributeStore _store;
  std::map<std::string, bool> _locks;
};

class ZYNSysSettingRepository : public ZYNSettingRepository {
 public:
  using ZYNSettingRepository::ZYNSettingRepository;
  // The repository of that name; the platform keeps it (do not delete). Null
  // when the platform has none.
  static ZYNSysSettingRepository* GetRepository(const char* name, int flag = 0);
};
