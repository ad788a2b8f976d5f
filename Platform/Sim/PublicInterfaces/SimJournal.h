// The journal: what the stand-in saw the library do that a user or the
// platform would notice (logged lines, boxes shown, settings written, ...).
#pragma once

#include "SimGuard.h"

#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Entry {
  std::string channel;
  std::vector<std::pair<std::string, std::string>> fields;
  // The value of a field, or "" when the entry has none.
  std::string operator[](const std::string& key) const;
  bool Has(const std::string& key) const;
};

class Journal {
 public:
  static void Record(const std::string& channel, std::vector<std::pair<std::string, std::string>> fields = {});
  static const std::vector<Entry>& Entries();
  // The entries of one channel, in order.
  static std::vector<Entry> Of(const std::string& channel);
  static int Count(const std::string& channel);
  static void Clear();
  // Readable dump, one entry a line.
  static std::string Dump();
};

// The error-log lines recorded so far (assertion texts among them).
std::vector<std::string> ErrorLines();

// Switches the development stage of the stand-in (off by default).
void SetDevelopmentStage(bool on);
// What the abend log does after recording: by default it aborts; a test may
// make it throw sim::Abend instead.
struct Abend {
  std::string text;
};
void SetAbendThrows(bool on);

}  // namespace sim
