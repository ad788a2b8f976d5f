/*
 * Appends errors and abends to one in-memory journal, which the query functions read back by
 * channel. It also holds the development-stage and abend switches and wraps access to the process
 * environment.
 */
#include "ZYNSysLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SimJournal.h"
#include "ZYNEnv.h"

namespace {
bool g_developmentStage = false;
bool g_abendThrows = false;
// Built at first use, so recording also works during the static initialisation of other sources.
std::vector<sim::Entry>& Store() {
  static std::vector<sim::Entry> entries;
  return entries;
}
}  // namespace

void ZYNSysLogError(const char* text) { sim::Journal::Record("error", {{"text", text ? text : ""}}); }

// Does not return: it ends in a throw or an abort. The entry and the flush come first because
// abort need not write out buffered output.
void ZYNSysLogAbend(const char* text) {
  sim::Journal::Record("abend", {{"text", text ? text : ""}});
  std::fprintf(stderr, "ABEND: %s\n", text ? text : "");
  std::fflush(stderr);
  if (g_abendThrows) throw sim::Abend{text ? text : ""};
  std::abort();
}

int ZYNDevelopmentStage() { return g_developmentStage ? 1 : 0; }

// The text belongs to the environment, and a later change of the variable may invalidate it.
const char* ZYNGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

int ZYNPutEnv(const char* name, const char* value) {
  if (!name || !*name || std::strchr(name, '=')) return -1;
  // A null value removes the variable, while an empty one sets it to empty text.
  return (value ? ::setenv(name, value, 1) : ::unsetenv(name)) == 0 ? 0 : -1;
}

namespace sim {

// The first field with the key wins. A missing key gives empty text, which Has can tell from an
// empty value.
std::string Entry::operator[](const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return {};
}
bool Entry::Has(const std::string& key) const {
  for (const auto& f : fields)
    if (f.first == key) return true;
  return false;
}

void Journal::Record(const std::string& channel, std::vector<std::pair<std::string, std::string>> fields) {
  Store().push_back({channel, std::move(fields)});
}
// Refers to the live store, so a later Record can invalidate iterators into it; Of returns copies
// instead.
const std::vector<Entry>& Journal::Entries() { return Store(); }
std::vector<Entry> Journal::Of(const std::string& channel) {
  std::vector<Entry> out;
  for (const Entry& e : Store())
    if (e.channel == channel) out.push_back(e);
  return out;
}
int Journal::Count(const std::string& channel) {
  int n = 0;
  for (const Entry& e : Store())
    if (e.channel == channel) ++n;
  return n;
}
void Journal::Clear() { Store().clear(); }
std::string Journal::Dump() {
  std::string out;
  for (const Entry& e : Store()) {
    out += e.channel;
    for (const auto& [k, v] : e.fields) out += " " + k + "=" + v;
    out += "\n";
  }
  return out;
}

std::vector<std::string> ErrorLines() {
  std::vector<std::string> out;
  for (const Entry& e : Store())
    if (e.channel == "error") out.push_back(e["text"]);
  return out;
}

void SetDevelopmentStage(bool on) { g_developmentStage = on; }
void SetAbendThrows(bool on) { g_abendThrows = on; }

}  // namespace sim
