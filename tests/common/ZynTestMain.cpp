// Every test starts from a clean stand-in and fails when it leaves a
// component object alive.
#include <gtest/gtest.h>

#include <cstdio>

#include "SimJournal.h"
#include "SimObject.h"
#include "SimReset.h"

namespace {
class LiveObjectCheck : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    sim::Reset();
    _before = sim::LiveObjects();
  }
  // Runs after the test object is destroyed and before the result is printed.
  void OnTestEnd(const ::testing::TestInfo&) override {
    sim::Reset();
    long after = sim::LiveObjects();
    if (after != _before)
      ADD_FAILURE() << (after - _before) << " component object(s) left alive by the test (" << _before << " before, "
                    << after << " after)";
  }

 private:
  long _before = 0;
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Nothing made while the libraries load may stay alive: the host counts
  // such an object as a leak at its exit.
  sim::Reset();
  if (const long live = sim::LiveObjects(); live != 0) {
    std::fprintf(stderr, "%ld component object(s) alive before the first test\n", live);
    return 1;
  }
  ::testing::UnitTest::GetInstance()->listeners().Append(new LiveObjectCheck());
  return RUN_ALL_TESTS();
}
