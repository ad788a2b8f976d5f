/*
 * Keeps named setting repositories in memory and serves typed reads and writes from them. The
 * public overloads narrow to a few private helpers that work on three stored families, and a
 * successful write also leaves a journal record. Lookup by name and the functions of sim::settings
 * share one process-wide state: the repositories made so far and the names marked as missing. A
 * lookup refuses a marked name, whereas reaching a repository through sim::settings removes the
 * mark and creates it if needed.
 */
#include "ZYNSettingRepository.h"

#include <memory>
#include <set>
#include <sstream>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimSettings.h"

namespace {

// Repositories are held by pointer, so the addresses handed to callers stay valid while the map
// grows. A name in `missing` may still have an entry in `repositories`.
struct SettingsState {
  std::map<std::string, std::unique_ptr<ZYNSysSettingRepository>> repositories;
  std::set<std::string> missing;
};
// Built on first use and never destroyed, so it works during static initialisation, when the reset
// below is registered, and during static destruction.
SettingsState& State() {
  static auto* state = new SettingsState();
  return *state;
}
// The callback destroys the repositories, so a pointer obtained before a reset must not be used
// after it.
const bool g_reset = sim::RegisterReset([] {
  SettingsState& s = State();
  s.repositories.clear();
  s.missing.clear();
});

// Gives the text shown in the journal: 1, 2 and 3 become "1,2,3". Reals use the default stream
// precision of six digits, so 0.123456789 is shown as 0.123457 while the store keeps the full
// value.
template <class T>
std::string Join(const std::vector<T>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out << ",";
    if constexpr (std::is_same_v<T, ZYNUnicodeString>)
      out << values[i].ToUTF8();
    else
      out << values[i];
  }
  return out.str();
}

// Copies the smaller of `count` and the stored size. With two texts stored and a count of 5, it
// fills values[0] and values[1], leaves the rest untouched and returns 2.
template <class T>
int CopyTexts(const ZYNAttributeStore::Value* v, T* values, int count) {
  auto* texts = v ? std::get_if<std::vector<ZYNUnicodeString>>(v) : nullptr;
  if (!texts || !values || count <= 0) return 0;
  int n = std::min<int>(count, static_cast<int>(texts->size()));
  for (int i = 0; i < n; ++i) {
    if constexpr (std::is_same_v<T, ZYNString>)
      values[i] = ZYNString((*texts)[static_cast<std::size_t>(i)].ToUTF8());
    else
      values[i] = (*texts)[static_cast<std::size_t>(i)];
  }
  return n;
}

}  // namespace

// The pointer refers into the map: it ends with Remove or Clear of the key, and a later Put on the
// same key changes what it points to.
const ZYNAttributeStore::Value* ZYNAttributeStore::Find(const std::string& key) const {
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

HRESULT ZYNSettingInfo::MapLock(ZYNString& state) const {
  state = _locked ? "Locked" : "Unlocked";
  return S_OK;
}

HRESULT ZYNSettingInfo::GetLockCharacter(char& lock) const {
  lock = _locked ? 'r' : 'w';
  return S_OK;
}

// Shared by the integer overloads. Values are stored as long long and cast to T without a range
// check: a stored 4294967295 reads as 4294967295 into unsigned int but as -1 into int, and a
// nonzero value reads as true into bool.
template <class T>
int ZYNSettingRepository::ReadInt(const char* key, T* values, int count) {
  const ZYNAttributeStore::Value* v = key ? _store.Find(key) : nullptr;
  auto* ints = v ? std::get_if<std::vector<long long>>(v) : nullptr;
  if (!ints || !values || count <= 0) return 0;
  int n = std::min<int>(count, static_cast<int>(ints->size()));
  for (int i = 0; i < n; ++i) values[i] = static_cast<T>((*ints)[static_cast<std::size_t>(i)]);
  return n;
}

template <class T>
int ZYNSettingRepository::ReadReal(const char* key, T* values, int count) {
  const ZYNAttributeStore::Value* v = key ? _store.Find(key) : nullptr;
  // Gives null when the variant holds another family, so an attribute written as integers is not
  // converted to reals but reads as 0 values.
  auto* reals = v ? std::get_if<std::vector<double>>(v) : nullptr;
  if (!reals || !values || count <= 0) return 0;
  int n = std::min<int>(count, static_cast<int>(reals->size()));
  for (int i = 0; i < n; ++i) values[i] = static_cast<T>((*reals)[static_cast<std::size_t>(i)]);
  return n;
}

int ZYNSettingRepository::ReadAttr(const char* key, int* values, int count) { return ReadInt(key, values, count); }
int ZYNSettingRepository::ReadAttr(const char* key, unsigned int* values, int count) {
  return ReadInt(key, values, count);
}
int ZYNSettingRepository::ReadAttr(const char* key, short* values, int count) { return ReadInt(key, values, count); }
int ZYNSettingRepository::ReadAttr(const char* key, bool* values, int count) { return ReadInt(key, values, count); }
int ZYNSettingRepository::ReadAttr(const char* key, unsigned char* values, int count) {
  return ReadInt(key, values, count);
}
int ZYNSettingRepository::ReadAttr(const char* key, double* values, int count) { return ReadReal(key, values, count); }
int ZYNSettingRepository::ReadAttr(const char* key, float* values, int count) { return ReadReal(key, values, count); }
int ZYNSettingRepository::ReadAttr(const char* key, ZYNUnicodeString* values, int count) {
  return CopyTexts(key ? _store.Find(key) : nullptr, values, count);
}
int ZYNSettingRepository::ReadAttr(const char* key, ZYNString* values, int count) {
  return CopyTexts(key ? _store.Find(key) : nullptr, values, count);
}

// Common end of the WriteAttr overloads. The new value replaces the old one whole, including its
// length and family, so writing one double over three integers leaves a single real. A refused
// write changes nothing and records nothing.
int ZYNSettingRepository::Write(const char* key, ZYNAttributeStore::Value value, const std::string& shown) {
  if (!key || _failWrite) return 0;
  // Counted before the move below, which leaves `value` without dependable contents.
  int n = std::visit([](const auto& v) { return static_cast<int>(v.size()); }, value);
  _store.Put(key, std::move(value));
  sim::Journal::Record("setting.write", {{"repository", _name}, {"key", key}, {"value", shown}});
  return n;
}

int ZYNSettingRepository::WriteAttr(const char* key, const int* values, int count) {
  if (!values || count <= 0) return 0;
  std::vector<long long> v(values, values + count);
  return Write(key, v, Join(v));
}
int ZYNSettingRepository::WriteAttr(const char* key, const unsigned int* values, int count) {
  if (!values || count <= 0) return 0;
  // Widening to long long keeps unsigned values above the int range positive.
  std::vector<long long> v(values, values + count);
  return Write(key, v, Join(v));
}
int ZYNSettingRepository::WriteAttr(const char* key, const double* values, int count) {
  if (!values || count <= 0) return 0;
  std::vector<double> v(values, values + count);
  return Write(key, v, Join(v));
}
int ZYNSettingRepository::WriteAttr(const char* key, const ZYNUnicodeString* values, int count) {
  if (!values || count <= 0) return 0;
  std::vector<ZYNUnicodeString> v(values, values + count);
  return Write(key, v, Join(v));
}
int ZYNSettingRepository::WriteAttr(const char* key, const ZYNString* values, int count) {
  if (!values || count <= 0) return 0;
  // Both text types are stored as ZYNUnicodeString, so a text written through one overload can be
  // read through the other.
  std::vector<ZYNUnicodeString> v;
  for (int i = 0; i < count; ++i) v.emplace_back(values[i]);
  return Write(key, v, Join(v));
}

// A key without a lock entry counts as unlocked, and the attribute itself need not exist. On
// E_FAIL `info` keeps its previous state.
HRESULT ZYNSettingRepository::GetInfo(const char* key, ZYNSettingInfo* info, int) {
  if (!key || !info || _failInfo) return E_FAIL;
  auto it = _locks.find(key);
  info->SetLocked(it != _locks.end() && it->second);
  return S_OK;
}

// The values live in memory, so saving amounts to a journal record.
HRESULT ZYNSettingRepository::SaveRepository() {
  if (_failSave) return E_FAIL;
  sim::Journal::Record("setting.save", {{"repository", _name}});
  return S_OK;
}

ZYNSettingRepository* ZYNSettingRepository::GetRepository(const char* name, int access) {
  return ZYNSysSettingRepository::GetRepository(name, access);
}

ZYNSysSettingRepository* ZYNSysSettingRepository::GetRepository(const char* name, int) {
  if (!name || !*name) return nullptr;
  SettingsState& s = State();
  // Must come before the call to Repository, which erases the mark and would bring a missing
  // repository back.
  if (s.missing.count(name)) return nullptr;
  return &sim::settings::Repository(name);
}

namespace sim::settings {

// Creates the repository on first use and returns the same object afterwards, until a reset.
ZYNSysSettingRepository& Repository(const std::string& name) {
  SettingsState& s = State();
  s.missing.erase(name);
  auto& slot = s.repositories[name];
  if (!slot) slot = std::make_unique<ZYNSysSettingRepository>(name);
  return *slot;
}
// Hides the name from GetRepository but keeps an existing repository with its values; the next
// sim::settings call on that name, even a read, makes it visible again.
void SetMissing(const std::string& name) { State().missing.insert(name); }
// Puts the values straight into the store, so there is no journal record and `_failWrite` has no
// effect.
void SetInt(const std::string& repository, const std::string& key, std::vector<int> values) {
  Repository(repository).Store().Put(key, std::vector<long long>(values.begin(), values.end()));
}
void SetInt(const std::string& repository, const std::string& key, int value) {
  SetInt(repository, key, std::vector<int>{value});
}
void SetDouble(const std::string& repository, const std::string& key, std::vector<double> values) {
  Repository(repository).Store().Put(key, std::move(values));
}
void SetDouble(const std::string& repository, const std::string& key, double value) {
  SetDouble(repository, key, std::vector<double>{value});
}
void SetText(const std::string& repository, const std::string& key, std::vector<std::string> values) {
  std::vector<ZYNUnicodeString> texts(values.begin(), values.end());
  Repository(repository).Store().Put(key, std::move(texts));
}
void SetText(const std::string& repository, const std::string& key, const std::string& value) {
  SetText(repository, key, std::vector<std::string>{value});
}
void Remove(const std::string& repository, const std::string& key) { Repository(repository).Store().Remove(key); }
void Lock(const std::string& repository, const std::string& key, bool locked) {
  Repository(repository).Locks()[key] = locked;
}
// Empty both for a missing attribute and for one of another family; Has tells whether the key
// exists in some family.
std::vector<int> GetInt(const std::string& repository, const std::string& key) {
  std::vector<int> out;
  const ZYNAttributeStore::Value* v = Repository(repository).Store().Find(key);
  if (auto* ints = v ? std::get_if<std::vector<long long>>(v) : nullptr)
    for (long long i : *ints) out.push_back(static_cast<int>(i));
  return out;
}
bool Has(const std::string& repository, const std::string& key) {
  return Repository(repository).Store().Find(key) != nullptr;
}
}  // namespace sim::settings
