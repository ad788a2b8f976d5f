// The warning box of equivalent filters.
#include <gtest/gtest.h>

#include <string>

#include "SimCommand.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "ZYNQrlEquivalentFilterToolbox.h"
#include "ZynTest.h"

namespace {

// Runs each problem status through the toolbox and reads the recorded journal instead of a real
// window: status 2 must give the text key "ZYNQrlEquivalentFilterToolbox.NoProductContext".
TEST(EquivalentFilter, StatusesWithAProblemShowTheirWarning) {
  const std::pair<int, const char*> cases[] = {
      {2, "NoProductContext"},
      {3, "MultiProductContext"},
      {4, "InvalidFavoriteContext"},
      {5, "NotLoadedFavoriteContext"},
  };
  for (const auto& [status, key] : cases) {
    SCOPED_TRACE(status);
    // Journal entries add up over calls, so without this the second status would find two "notify"
    // entries and fail the size check.
    sim::Journal::Clear();
    EXPECT_EQ(ZYNQrlEquivalentFilterToolbox::DisplayWarningIfNeeded(status), S_OK);
    auto boxes = sim::Journal::Of("notify");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["class"], "ZYNDlgNotify");
    EXPECT_EQ(boxes[0]["parent"], "MainWindow");
    EXPECT_EQ(boxes[0]["name"], "EquivalentFilterNotif");
    EXPECT_EQ(boxes[0]["style"], "0x4000");
    EXPECT_EQ(boxes[0]["title"], "EquivalentFilterNotification");
    EXPECT_EQ(boxes[0]["text"], std::string("ZYNQrlEquivalentFilterToolbox.") + key);
    // The box leaves the main window for its delayed destruction.
    auto destroyed = sim::Journal::Of("command.delayedDestruction");
    // ASSERT rather than EXPECT, because the next line indexes the first entry.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0]["name"], "EquivalentFilterNotif");
    EXPECT_EQ(sim::frame::Frame()->GetMainWindow()->FindChild("EquivalentFilterNotif"), nullptr);
    // Draining the queue here leaves no box pending for the next status; the result 1 shows that
    // exactly one was waiting.
    EXPECT_EQ(sim::RunDelayedDestructions(), 1);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(EquivalentFilter, StatusesWithoutProblemShowNothing) {
  for (int status : {0, 1}) EXPECT_EQ(ZYNQrlEquivalentFilterToolbox::DisplayWarningIfNeeded(status), S_OK);
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(EquivalentFilter, UnknownStatusesAreReportedAndShowNothing) {
  // An unknown status is reported by an assertion, not by the return value, which stays S_OK on
  // both sides of the known range 0 to 5.
  for (int status : {6, -1, 100}) EXPECT_EQ(ZYNQrlEquivalentFilterToolbox::DisplayWarningIfNeeded(status), S_OK);
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
  // One assertion for each of the three statuses, so none is swallowed and none is reported twice.
  EXPECT_EQ(zyntest::CountAssertions("", "Enum value not supported"), 3);
  ASSERT_FALSE(zyntest::Assertions().empty());
  EXPECT_NE(zyntest::Assertions()[0].find("ZYNQrvServices.m/src/ZYNQrlEquivalentFilterToolbox"), std::string::npos);
}

TEST(EquivalentFilter, NoFrameNoWarning) {
  // With the frame gone the warning has no parent window, so even problem status 2 ends in
  // E_UNEXPECTED and one pointer assertion, with no box.
  sim::frame::SetFrameAvailable(false);
  EXPECT_EQ(ZYNQrlEquivalentFilterToolbox::DisplayWarningIfNeeded(2), E_UNEXPECTED);
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

}  // namespace
