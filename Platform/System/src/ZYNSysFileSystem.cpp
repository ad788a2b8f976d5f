// The system runtime's paths, directories and official variables, on the real
// file system, with the failures that tests inject through sim::files.
#include <dirent.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "SimFiles.h"
#include "SimReset.h"
#include "ZYNEnv.h"
#include "ZYNSysDirectory.h"
#include "ZYNSysOfficialVariable.h"
#include "ZYNSysPath.h"

// One open directory with the number of entries delivered so far; a negative failAfter means that
// no read failure is injected.
struct ZYNDirectoryStream {
  DIR* dir = nullptr;
  int read = 0;
  int failAfter = -1;
};

namespace {

// The path keys are in the form that Canonical gives, so that different spellings of one path meet
// the same injected failure.
struct FilesState {
  std::map<std::string, std::string> officialVariables;
  std::map<std::string, int> openSuccessesLeft;
  std::map<std::string, int> failReadAfter;
  std::set<std::string> realPathGivesNothing;
};
// Allocated once and not deleted, so the state stays usable while other static objects are being
// destroyed.
FilesState& State() {
  static auto* state = new FilesState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = FilesState(); });

// weakly_canonical accepts a path whose last parts do not exist, so a failure can be set up before
// the directory is there. On an error the text itself serves as the key.
std::string Canonical(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.lexically_normal().string();
}

// The UTF-8 form handed to the system, or nothing when the system must not
// see the text: a NUL would cut it short and name another file.
bool SystemForm(const ZYNUnicodeString& path, std::string& out) {
  if (path.u16().find(u'\0') != std::u16string::npos) return false;
  out = path.ToUTF8();
  // The limit counts UTF-8 bytes, not UTF-16 units.
  return !out.empty() && out.size() <= static_cast<std::size_t>(ZYNMaxPathLength);
}

bool IsNameStart(char16_t c) { return c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsNameChar(char16_t c) { return IsNameStart(c) || (c >= u'0' && c <= u'9'); }

}  // namespace

// Adds or drops a separator at the seam: "a" with "b" and "a/" with "/b" both give "a/b". If
// either side is empty, no separator is added.
int ZYNMakePath(ZYNUnicodeString& path, const ZYNUnicodeString& name) {
  std::u16string joined = path.u16();
  const std::u16string& tail = name.u16();
  if (!joined.empty() && !tail.empty()) {
    bool endsWithSeparator = joined.back() == u'/';
    bool startsWithSeparator = tail.front() == u'/';
    if (!endsWithSeparator && !startsWithSeparator) joined += u'/';
    if (endsWithSeparator && startsWithSeparator) joined.pop_back();
  }
  joined += tail;
  ZYNUnicodeString result(joined);
  if (joined.find(u'\0') != std::u16string::npos) return -1;
  if (result.ToUTF8().size() > static_cast<std::size_t>(ZYNMaxPathLength)) return -1;
  // Assigned only after both checks, so the caller's path is unchanged when -1 is returned.
  path = result;
  return 0;
}

// Replaces $NAME and ${NAME} by environment values in one pass; an inserted value is not scanned
// again. With A=x, "$A/${A}b" becomes "x/xb".
ZYNUnicodeString ZYNExpandString(const ZYNUnicodeString& text) {
  const std::u16string& in = text.u16();
  std::u16string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    if (in[i] != u'$') {
      out += in[i++];
      continue;
    }
    bool braced = i + 1 < in.size() && in[i + 1] == u'{';
    std::size_t begin = i + (braced ? 2 : 1);
    std::size_t end = begin;
    if (end < in.size() && IsNameStart(in[end]))
      while (end < in.size() && IsNameChar(in[end])) ++end;
    // The name needs at least one character, and an opened brace must close right after it, so
    // "${A" and "$1" stay as written.
    bool wellFormed = end > begin && (!braced || (end < in.size() && in[end] == u'}'));
    std::size_t after = braced ? end + 1 : end;
    const char* value = nullptr;
    if (wellFormed) value = ZYNGetEnv(ZYNUnicodeString(in.substr(begin, end - begin)).ToUTF8().c_str());
    if (value) {
      out += ZYNUnicodeString(value).u16();
      i = after;
    } else {
      // Only the dollar sign is copied here; the rest follows as ordinary text on the next turns.
      // An unset variable thus stays visible, while one set to empty text disappears.
      out += in[i++];
    }
  }
  return ZYNUnicodeString(out);
}

int ZYNGetRealPath(const ZYNUnicodeString& path, std::optional<ZYNUnicodeString>& realPath) {
  realPath.reset();
  std::string native;
  if (!SystemForm(path, native)) return -1;
  // realpath allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(native.c_str(), nullptr), &std::free);
  if (!resolved) return -1;
  // Success without a value is an outcome of its own, so callers must test realPath even after 0.
  if (State().realPathGivesNothing.count(Canonical(native))) return 0;
  realPath = ZYNUnicodeString(resolved.get());
  return 0;
}

HRESULT ZYNOpenDirectory(const ZYNUnicodeString& path, ZYNDirectoryStream** directory) {
  if (!directory) return E_FAIL;
  *directory = nullptr;
  std::string native;
  if (!SystemForm(path, native)) return E_FAIL;
  FilesState& s = State();
  std::string canonical = Canonical(native);
  auto failing = s.openSuccessesLeft.find(canonical);
  // The count drops with each open of this path: set to 2, it lets two opens pass and refuses the
  // third and later ones.
  if (failing != s.openSuccessesLeft.end() && failing->second-- <= 0) return E_FAIL;
  DIR* dir = ::opendir(native.c_str());
  if (!dir) return E_FAIL;
  auto* stream = new ZYNDirectoryStream{dir};
  auto readFailure = s.failReadAfter.find(canonical);
  // The limit is copied at opening, so a later FailReadAfter does not affect a stream that is
  // already open.
  if (readFailure != s.failReadAfter.end()) stream->failAfter = readFailure->second;
  *directory = stream;
  return S_OK;
}

HRESULT ZYNReadDirectory(ZYNDirectoryStream* directory, ZYNUnicodeString& name) {
  if (!directory || !directory->dir) return E_FAIL;
  if (directory->failAfter >= 0 && directory->read >= directory->failAfter) return E_FAIL;
  // readdir returns null both at the end and on an error, and only errno tells them apart, so it
  // must be cleared first. The end gives S_FALSE.
  errno = 0;
  dirent* entry = ::readdir(directory->dir);
  if (!entry) return errno ? E_FAIL : S_FALSE;
  ++directory->read;
  name = ZYNUnicodeString(entry->d_name);
  return S_OK;
}

// The stream is deleted even when closedir fails, so the pointer must not be used again whatever
// the result.
HRESULT ZYNCloseDirectory(ZYNDirectoryStream* directory) {
  if (!directory) return S_OK;
  int rc = directory->dir ? ::closedir(directory->dir) : 0;
  delete directory;
  return rc == 0 ? S_OK : E_FAIL;
}

ZYNUnicodeString ZYNGetOfficialVariable(const char* name) {
  if (!name) return ZYNUnicodeString();
  const auto& variables = State().officialVariables;
  auto it = variables.find(name);
  // An unknown variable and one set to empty text look the same to the caller.
  return it == variables.end() ? ZYNUnicodeString() : ZYNUnicodeString(it->second);
}

namespace sim::files {
void SetOfficialVariable(const std::string& name, const std::string& value) { State().officialVariables[name] = value; }
void UnsetOfficialVariable(const std::string& name) { State().officialVariables.erase(name); }
void FailOpen(const std::string& path, int successes) { State().openSuccessesLeft[Canonical(path)] = successes; }
void FailReadAfter(const std::string& path, int entries) { State().failReadAfter[Canonical(path)] = entries; }
void RealPathGivesNothing(const std::string& path) { State().realPathGivesNothing.insert(Canonical(path)); }
}  // namespace sim::files
