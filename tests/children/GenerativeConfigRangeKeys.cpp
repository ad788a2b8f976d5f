// Run by the generative-configuration suite in processes started with a main
// record ("ZYN_SIM_MAIN_RECORD") that the library meets as it loads; not a
// suite of its own. GENCFG_EXPECT_PLAIN (1 or 0) says whether the range lines
// must have the plain keys, GENCFG_EXPECT_WRITTEN whether loading wrote the
// level 1 into the recording.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GenerativeConfigFixture.h"
#include "SimRecords.h"

namespace {
using namespace gencfg;
using RangeKeysAtLoad = Fixture;

bool Expected(const char* name) {
  const char* value = std::getenv(name);
  return value && std::string(value) == "1";
}

TEST_F(RangeKeysAtLoad, TheRangeLinesHaveTheKeysOfTheLevelReadAtLoad) {
  ASSERT_NE(std::getenv("GENCFG_EXPECT_PLAIN"), nullptr);
  const std::string suffix = Expected("GENCFG_EXPECT_PLAIN") ? "" : "_Old";
  Make(2);
  ZYNDrwGenerativeConfigDlgFrame* dlg = frame->BuildDlgFrame(parent);
  frame->Initialize(ZYNDftThirdAngle, "CustomRange" + suffix);
  EXPECT_EQ(Lines(dlg->GetCombo()),
            (std::vector<std::string>{Text("AllDesignSheets" + suffix), Text("CurrentSheet" + suffix),
                                      Text("SelectedSheets" + suffix), Text("CustomRange" + suffix)}));
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  // A choice maps the key back to its range type.
  frame->ComboCB(nullptr, nullptr);
  RangeType type;
  frame->GetRangeType(type);
  EXPECT_EQ(type, RangeCustomRange);

  using Written = std::vector<std::pair<std::string, int>>;
  const Written expected = Expected("GENCFG_EXPECT_WRITTEN") ? Written{{"ZYN_Z3K_UXRef", 1}} : Written{};
  EXPECT_EQ(sim::records::WrittenLevels(), expected);
}

}  // namespace
