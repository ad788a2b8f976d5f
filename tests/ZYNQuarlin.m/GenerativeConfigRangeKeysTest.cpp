// The record level that decides the keys of the range lines is read once,
// as the library loads: each case runs a second process started with its
// main record.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ChildProcess.h"
#include "GenerativeConfigFixture.h"

namespace {
using namespace gencfg;
using RangeKeys = Fixture;

TEST_F(RangeKeys, WithoutMainRecordTheLinesHaveTheFormerKeys) {
  ASSERT_EQ(std::getenv("ZYN_SIM_MAIN_RECORD"), nullptr) << "run the suite without ZYN_SIM_MAIN_RECORD";
  Make(3);
  ZYNDrwGenerativeConfigDlgFrame* dlg = frame->BuildDlgFrame(parent);
  frame->Initialize(ZYNDftThirdAngle, "");
  EXPECT_EQ(Lines(dlg->GetCombo()),
            (std::vector<std::string>{Text("AllDesignSheets_Old"), Text("CurrentSheet_Old"), Text("CustomRange_Old")}));
}

TEST_F(RangeKeys, TheMainRecordAtLoadGivesTheLevel) {
  struct Case {
    const char* record;
    bool plain;
    bool written;
  };
  const Case cases[] = {
      {"idle", true, false},                      // a record that neither captures nor replays
      {"capture", true, true},                    // level 1, written into the recording
      {"replay", false, false},                   // a recording without the level
      {"replay:ZYN_Z3K_UXRef=3", true, false},    // any stored level but 0
      {"replay:ZYN_Z3K_UXRef=0", false, false},   // a recording made with the former keys
      {"replay:ZYN_OtherLevel=1", false, false},  // another level is no answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const std::string environment = std::string("ZYN_SIM_MAIN_RECORD='") + c.record + "' GENCFG_EXPECT_PLAIN=" +
                                    (c.plain ? "1" : "0") + " GENCFG_EXPECT_WRITTEN=" + (c.written ? "1" : "0") + " ";
    zyntest::ExpectChildPassed(zyntest::RunChild(environment, "child_GenerativeConfigRangeKeys"), 1);
  }
}

}  // namespace
