// Run by the pattern cell suite in a process started with
// "DRW_PATTERN_NO_AUTO_BACK_COLOR" set; not a suite of its own.
#include <gtest/gtest.h>

#include "PatternCellFixture.h"
#include "ZYNEnv.h"

namespace {

using NoAutoBackColor = patterntest::CellTest;

TEST_F(NoAutoBackColor, LightPatternsKeepTheUsualBackground) {
  ASSERT_NE(ZYNGetEnv("DRW_PATTERN_NO_AUTO_BACK_COLOR"), nullptr);
  ZYNDottingPattern white(1);
  white.color = 0xFFFFFFFF;
  white.pitch = 5;
  ZYN2DBagRep* b = NewBag();
  Drawer().AddDraw(&white, {0, 0}, {20, 20}, b, 0);
  ASSERT_GT(b->GetChildrenCount(), 0);
  EXPECT_EQ(b->GetChild(0)->GetGraphicAttributeSet().GetColor(), 248);
  // Unsetting it now changes nothing: it was read at load.
  ZYNPutEnv("DRW_PATTERN_NO_AUTO_BACK_COLOR", nullptr);
  ZYN2DBagRep* again = NewBag();
  Drawer().AddDraw(&white, {0, 0}, {20, 20}, again, 0);
  EXPECT_EQ(again->GetChild(0)->GetGraphicAttributeSet().GetColor(), 248);
}

}  // namespace
