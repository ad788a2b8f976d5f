// Load-time reads are checked in child executables: the library reads the
// variable once when it is loaded, so only a second process can see it set.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace zyntest {

struct ChildRun {
  std::string output;
  int exitCode = -1;  // -1 when the child did not exit normally
};

// Runs the child executable `child` of the test build with `environment`
// (shell words such as "NAME= " or "env -u NAME ") in front of it.
inline ChildRun RunChild(const std::string& environment, const char* child) {
  ChildRun run;
  const std::string command = environment + "'" + ZYN_TEST_CHILD_DIR + "/" + child + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

// The child exited with 0 having passed `tests` tests, and nothing failed.
inline void ExpectChildPassed(const ChildRun& run, int tests) {
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string passed = "[  PASSED  ] " + std::to_string(tests) + (tests == 1 ? " test." : " tests.");
  EXPECT_NE(run.output.find(passed), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("FAILED"), std::string::npos) << run.output;
}

}  // namespace zyntest
