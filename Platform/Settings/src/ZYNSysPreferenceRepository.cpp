// Preference repositories, in memory or in files of a settings folder. A file
// is text: a header line, then one key a line, every byte of keys and texts
// that is not printable ASCII (and '%') written as %XX:
//   # ZYNQuarlin preferences 1
//   int :Key.Number 3
//   ZYNString :Key.Favorites.1 :Sheet%201
#include "ZYNSysPreferenceRepository.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "SimJournal.h"
#include "SimPreferences.h"
#include "SimReset.h"
#include "SimSettings.h"

namespace zynprefs {
// Texts joined through a stream: concatenation trips a false -Wrestrict of
// optimised builds.
template <class... A>
std::string Text(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}
}  // namespace zynprefs

namespace {
// Serialize writes this line and Parse demands it exactly, so changing it makes existing files
// unreadable and has them moved aside.
const char* const kHeader = "# ZYNQuarlin preferences 1";
const char* const kExtension = ".zynprefs";

// `missing` holds the names a lookup refuses, `folder` the place of the files, and `failingStep`
// the step at which Save is made to fail.
struct PreferenceState {
  std::map<std::string, std::unique_ptr<ZYNSysPreferenceRepository>> repositories;
  std::set<std::string> missing;
  std::string folder;
  std::string failingStep;
};
PreferenceState& State() {
  static auto* state = new PreferenceState();
  return *state;
}
// Replaces the whole state, so the folder and the failing step go along with the repositories, and
// earlier repository pointers become invalid.
const bool g_reset = sim::RegisterReset([] { State() = PreferenceState(); });

// The name becomes part of a path, so it must not lead out of the folder. Two dots in a row are
// refused anywhere, even in "a..b".
bool IsFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// The leading ':' keeps an empty text visible as the token ":". Spaces and line ends are escaped,
// so the result is one token on one line; "50%" becomes ":50%25".
std::string Escape(const std::string& bytes) {
  static const char* const hex = "0123456789ABCDEF";
  std::string out = ":";
  // Taken as unsigned so that bytes from 0x80 up give valid indexes into `hex`.
  for (unsigned char c : bytes) {
    if (c > 0x20 && c < 0x7F && c != '%') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses Escape: in ":50%25" the digits 2 and 5 give 2 * 16 + 5 = 37, the '%' byte. On failure
// `reason` is set and `out` may hold a partial result.
bool Unescape(const std::string& token, std::string& out, std::string& reason) {
  if (token.empty() || token[0] != ':') {
    reason = "a key or text must start with ':'";
    return false;
  }
  out.clear();
  for (std::size_t i = 1; i < token.size(); ++i) {
    if (token[i] != '%') {
      out += token[i];
      continue;
    }
    // A digit beyond the end of the token counts as invalid, so a cut-off escape such as "%4" is
    // refused.
    int high = i + 1 < token.size() ? HexDigit(token[i + 1]) : -1;
    int low = i + 2 < token.size() ? HexDigit(token[i + 2]) : -1;
    if (high < 0 || low < 0) {
      reason = "a '%' must be followed by two hexadecimal digits";
      return false;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// Parses the text of a file; on error gives the line and the reason.
bool Parse(const std::string& text, std::map<std::string, ZYNSysPreferenceRepository::Value>& values, int& lineNo,
           std::string& reason) {
  std::istringstream in(text);
  std::string line;
  lineNo = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!header) {
      // Compared byte for byte, so a trailing space or carriage return makes the file unreadable.
      if (line != kHeader) {
        reason = zynprefs::Text("the first line must be \"", kHeader, "\"");
        return false;
      }
      header = true;
      continue;
    }
    // Skips truly empty lines; one holding just spaces goes on and is refused for lack of a type
    // and a key.
    if (line.empty()) continue;
    std::vector<std::string> t = Tokens(line);
    std::string key;
    if (t.size() < 2 || !Unescape(t[1], key, reason)) {
      if (t.size() < 2) reason = "a type and a key are expected";
      return false;
    }
    if (t[0] == "int") {
      std::vector<long long> numbers;
      for (std::size_t i = 2; i < t.size(); ++i) {
        // strtoll reports overflow through errno and does not clear it on success, so an old error
        // would reject a good number.
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(t[i].c_str(), &end, 10);
        // A nonzero `*end` catches trailing characters, as in "3x". The range is that of int, to
        // which ReadPreference casts, so 2147483648 is refused.
        if (errno || !end || *end || v < INT32_MIN || v > INT32_MAX) {
          reason = zynprefs::Text("\"", t[i], "\" is not an integer");
          return false;
        }
        numbers.push_back(v);
      }
      // A repeated key takes the value of its last line. A line without numbers stores an empty
      // list, and the key then counts as present.
      values[key] = numbers;
    } else if (t[0] == "ZYNString") {
      std::string value;
      if (t.size() != 3) {
        reason = "a ZYNString line holds a key and one text";
        return false;
      }
      if (!Unescape(t[2], value, reason)) return false;
      values[key] = ZYNString(value);
    } else {
      reason = zynprefs::Text("unknown type \"", t[0], "\"");
      return false;
    }
  }
  if (!header) {
    reason = zynprefs::Text("the first line must be \"", kHeader, "\"");
    return false;
  }
  return true;
}

// Writes what Parse reads back. The map keeps keys sorted, so equal contents give identical text.
std::string Serialize(const std::map<std::string, ZYNSysPreferenceRepository::Value>& values) {
  std::ostringstream out;
  out << kHeader << "\n";
  for (const auto& [key, value] : values) {
    if (auto* numbers = std::get_if<std::vector<long long>>(&value)) {
      out << "int " << Escape(key);
      for (long long n : *numbers) out << " " << n;
    } else {
      out << "ZYNString " << Escape(key) << " " << Escape(std::get<ZYNString>(value));
    }
    out << "\n";
  }
  return out.str();
}

std::string Join(const std::vector<long long>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
  return out.str();
}

void Report(const std::string& message) {
  std::fprintf(stderr, "ZYNSysPreferenceRepository: %s\n", message.c_str());
  std::fflush(stderr);
}
}  // namespace

// Links a repository to its file through its private members: Open sets the path and loads once,
// and Save later replaces the file with the values in memory.
struct ZYNPreferenceFiles {
  // Reads the repository's file, if any. A file that cannot be read is moved
  // aside, never written over, and the repository starts empty.
  static void Load(ZYNSysPreferenceRepository& r) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path file(r._file);
    // Looks at the link itself, so a link with no target counts as existing and is moved aside
    // rather than taken for an absent file. The check below follows links, so a link to a regular
    // file is read.
    fs::file_status status = fs::symlink_status(file, ec);
    if (ec || !fs::exists(status)) return;
    std::string text;
    int lineNo = 0;
    std::string reason;
    bool ok = false;
    if (fs::is_regular_file(fs::status(file, ec))) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream content;
      content << in.rdbuf();
      if (in.bad()) {
        reason = "it cannot be read";
      } else {
        ok = Parse(content.str(), r._values, lineNo, reason);
      }
    } else {
      reason = "it is not a regular file";
    }
    if (ok) return;
    // Parse may have stored the lines before the faulty one; dropping them avoids a half-loaded
    // repository.
    r._values.clear();
    std::string aside;
    // Tries ".corrupt", then ".corrupt.2" up to ".corrupt.999", because rename would replace an
    // earlier file of the same name.
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
      std::string candidate = n > 1 ? zynprefs::Text(r._file, ".corrupt.", n) : zynprefs::Text(r._file, ".corrupt");
      if (!fs::exists(fs::symlink_status(candidate, ec))) aside = candidate;
    }
    bool moved = !aside.empty() && std::rename(r._file.c_str(), aside.c_str()) == 0;
    // With the file still in place, this makes Save refuse, so the unread contents are not
    // overwritten.
    if (!moved) r._mustNotSave = true;
    std::string where = lineNo > 0 ? zynprefs::Text(r._file, ":", lineNo) : r._file;
    std::string message = zynprefs::Text(
        "cannot read the preferences ", where, ": ", reason, "; ",
        moved ? zynprefs::Text("moved aside to ", aside) : std::string("left in place, never written over"),
        "; the repository \"", r._name, "\" starts empty");
    sim::Journal::Record("preference.corrupt", {{"repository", r._name},
                                                {"file", r._file},
                                                {"line", std::to_string(lineNo)},
                                                {"reason", reason},
                                                {"movedTo", moved ? aside : std::string()},
                                                {"text", message}});
    Report(message);
  }

  static void Open(ZYNSysPreferenceRepository& r, const std::string& file) {
    r._file = file;
    if (!file.empty()) Load(r);
  }

  static bool Fail(const std::string& step) { return State().failingStep == step; }

  // Writes a temporary file beside the target and then renames it over the target. Both are in one
  // folder, so the rename swaps the file in one step, and a failure before it leaves the previous
  // file as it was.
  static HRESULT Save(ZYNSysPreferenceRepository& r) {
    namespace fs = std::filesystem;
    std::string step;
    std::string temp;
    // Removes the temporary file once `temp` is set, so a failure before that point deletes
    // nothing.
    auto failed = [&](const std::string& at) {
      if (!temp.empty()) ::unlink(temp.c_str());
      sim::Journal::Record("preference.saveFailed", {{"repository", r._name}, {"file", r._file}, {"step", at}});
      return E_FAIL;
    };
    if (r._mustNotSave) return failed("unreadable file kept");
    std::error_code ec;
    // The error code is not examined: if the folder cannot be made, mkstemp fails and the "create"
    // step is reported.
    fs::create_directories(fs::path(r._file).parent_path(), ec);
    std::string pattern = zynprefs::Text(r._file, ".tmp-XXXXXX");
    // mkstemp writes the chosen name over the X characters, so it needs a modifiable,
    // null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = Fail("create") ? -1 : ::mkstemp(name.data());
    if (fd < 0) return failed("create");
    temp = name.data();
    std::string text = Serialize(r._values);
    bool written = !Fail("write");
    // write may take fewer bytes than asked: if it takes 60 of 100, the next round sends the
    // remaining 40. An interrupted call is repeated.
    for (std::size_t done = 0; written && done < text.size();) {
      ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        written = false;
      else
        done += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so that a crash does not leave the final name on
    // contents that never reached the disk.
    bool flushed = written && !Fail("flush") && ::fsync(fd) == 0;
    // Closed before any failure is returned, so the descriptor is released on those paths too.
    bool closed = ::close(fd) == 0;
    if (!written) return failed("write");
    if (!flushed || !closed) return failed("flush");
    if (Fail("rename") || std::rename(temp.c_str(), r._file.c_str()) != 0) return failed("rename");
    temp.clear();
    sim::Journal::Record("preference.save", {{"repository", r._name}, {"file", r._file}});
    return S_OK;
  }
};

int ZYNSysPreferenceRepository::IsPresent(const char* key, const char* typeName) const {
  if (!key || !typeName) return 0;
  auto it = _values.find(key);
  if (it == _values.end()) return 0;
  std::string type = typeName;
  if (type == "int") return std::holds_alternative<std::vector<long long>>(it->second) ? 1 : 0;
  if (type == "ZYNString") return std::holds_alternative<ZYNString>(it->second) ? 1 : 0;
  return 0;
}

// With two numbers stored, a count of 3 copies two and gives S_FALSE, while a count of 1 gives
// S_OK. S_FALSE is a success code, so a caller needing all values must compare with S_OK.
HRESULT ZYNSysPreferenceRepository::ReadPreference(const char* key, int* values, int count) {
  auto it = key ? _values.find(key) : _values.end();
  auto* ints = it != _values.end() ? std::get_if<std::vector<long long>>(&it->second) : nullptr;
  if (!ints || !values || count <= 0) return E_FAIL;
  int n = std::min<int>(count, static_cast<int>(ints->size()));
  for (int i = 0; i < n; ++i) values[i] = static_cast<int>((*ints)[static_cast<std::size_t>(i)]);
  return n == count ? S_OK : S_FALSE;
}

HRESULT ZYNSysPreferenceRepository::ReadPreference(const char* key, ZYNString& value) {
  auto it = key ? _values.find(key) : _values.end();
  auto* text = it != _values.end() ? std::get_if<ZYNString>(&it->second) : nullptr;
  if (!text) return E_FAIL;
  value = *text;
  return S_OK;
}

// Replaces the previous value whatever its type. A count of 0 is accepted and stores an empty
// list. The change stays in memory until SaveRepository.
HRESULT ZYNSysPreferenceRepository::WritePreference(const char* key, const int* values, int count) {
  if (!key || !values || count < 0) return E_INVALIDARG;
  std::vector<long long> v(values, values + count);
  _values[key] = v;
  sim::Journal::Record("preference.write", {{"repository", _name}, {"key", key}, {"value", Join(v)}});
  return S_OK;
}

HRESULT ZYNSysPreferenceRepository::WritePreference(const char* key, const ZYNString& value) {
  if (!key) return E_INVALIDARG;
  _values[key] = value;
  sim::Journal::Record("preference.write", {{"repository", _name}, {"key", key}, {"value", value}});
  return S_OK;
}

// The path argument is ignored; the file is the one set when the repository was opened. Without a
// file, saving just leaves a journal record.
HRESULT ZYNSysPreferenceRepository::SaveRepository(const char*) {
  if (_failSave) return E_FAIL;
  if (!_file.empty()) return ZYNPreferenceFiles::Save(*this);
  sim::Journal::Record("preference.save", {{"repository", _name}});
  return S_OK;
}

ZYNSysPreferenceRepository* ZYNSysPreferenceRepository::GetPreferenceRepository(const char* name) {
  if (!name || !IsFileName(name)) return nullptr;
  // Checked before Preferences, which would erase the mark and create the repository.
  if (State().missing.count(name)) return nullptr;
  return &sim::settings::Preferences(name);
}

namespace sim::settings {

ZYNSysPreferenceRepository& Preferences(const std::string& name) {
  PreferenceState& s = State();
  s.missing.erase(name);
  auto& slot = s.repositories[name];
  // The file is read just once, on creation; later calls return the same object without noticing
  // changes on disk.
  if (!slot) {
    slot = std::make_unique<ZYNSysPreferenceRepository>(name);
    ZYNPreferenceFiles::Open(*slot, PreferenceFile(name));
  }
  return *slot;
}
void SetPreferencesMissing(const std::string& name) { State().missing.insert(name); }

// Dropping the repositories makes the next lookup load from the new folder. Unsaved values are
// lost and earlier pointers become invalid, but the missing marks stay.
void SetPreferenceFolder(const std::string& folder) {
  State().folder = folder;
  State().repositories.clear();
}
const std::string& GetPreferenceFolder() { return State().folder; }
// With the folder "prefs" and the name "Sheet" the path is "prefs/Sheet.zynprefs". An empty result
// tells Open to keep the repository in memory.
std::string PreferenceFile(const std::string& name) {
  if (State().folder.empty() || !IsFileName(name)) return std::string();
  return (std::filesystem::path(State().folder) / zynprefs::Text(name, kExtension)).string();
}
// The next lookup reads a saved repository again from its file; one kept in memory starts empty.
void DropPreferences() { State().repositories.clear(); }
// Save compares this with "create", "write", "flush" and "rename". The setting lasts until it is
// replaced or reset.
void FailPreferenceSave(const std::string& step) { State().failingStep = step; }

}  // namespace sim::settings
