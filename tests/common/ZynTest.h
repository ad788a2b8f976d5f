// Helpers shared by the test suites.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimJournal.h"

namespace zyntest {
// The assertion texts logged so far.
inline std::vector<std::string> Assertions() {
  std::vector<std::string> out;
  for (const std::string& line : sim::ErrorLines())
    if (line.rfind(">> ASSERTION FAILED ", 0) == 0) out.push_back(line);
  return out;
}
// How many logged assertions have that kind and detail.
inline int CountAssertions(const std::string& kind, const std::string& detail) {
  int n = 0;
  std::string head = ">> ASSERTION FAILED " + kind + ": " + detail + " [";
  for (const std::string& a : Assertions())
    if (a.rfind(head, 0) == 0) ++n;
  return n;
}
inline int NullHandlerAssertions() { return CountAssertions("ON POINTER ", "NULL handler"); }
inline int PointerAssertions() { return CountAssertions("ON POINTER ", ""); }
inline int FalseAssertions() { return CountAssertions("BOOL IS FALSE", ""); }
}  // namespace zyntest
