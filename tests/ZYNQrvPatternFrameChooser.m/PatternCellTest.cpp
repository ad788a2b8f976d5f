// Pattern cells: the swatch drawing checked by its geometry (hatch families,
// dot grids, clipping) and by pixel probes at computed points.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PatternCellFixture.h"
#include "SimGenTolerances.h"
#include "ZYN2DAnnotationTextRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYNEnv.h"

namespace {

using patterntest::CellTest;
using patterntest::Segment;

constexpr double kPi = 3.14159265358979323846;

// Hatch lines of one family over a swatch.
class HatchFamily : public CellTest {
 protected:
  std::vector<Segment> Draw(float offset, float angle, float pitch, ZYNMathPoint2Df minimum = {0, 0},
                            ZYNMathPoint2Df maximum = {20, 20}) {
    ZYN2DBagRep* b = NewBag();
    Drawer().DrawHatch(minimum, maximum, b, ZYNGraphicAttributeSet(), offset, angle, pitch);
    return patterntest::Lines(*b);
  }
};

struct StraightCase {
  float angle, offset, pitch;
  bool horizontal;
  std::vector<float> at;  // ordinates (horizontal) or abscissae (vertical)
};

// Lines at 0 or 90 degrees run across the whole swatch from min + offset,
// both ways by the pitch; an offset above the pitch loses its multiples.
TEST_F(HatchFamily, StraightFamiliesStartAtTheOffsetAndStepByThePitch) {
  const StraightCase cases[] = {
      {0, 3, 4, true, {3, 7, 11, 15, 19}},
      {180, 3, 4, true, {3, 7, 11, 15, 19}},
      {90, 3, 4, false, {3, 7, 11, 15, 19}},
      {-90, 3, 4, false, {3, 7, 11, 15, 19}},
      {0, 10, 4, true, {2, 6, 10, 14, 18}},  // 10 -> 2, then down from 2 - 4: none
      {0, 20, 8, true, {4, 12}},             // 20 with a pitch of 8 is 4
      {0, 15, 15, true, {15}},               // not above the pitch: kept
      {0, 9, 4, true, {1, 5, 9, 13, 17}},    // 9 -> 1
  };
  for (const StraightCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "angle " << c.angle << " offset " << c.offset << " pitch " << c.pitch);
    std::vector<Segment> lines = Draw(c.offset, c.angle, c.pitch);
    std::vector<float> at;
    for (const Segment& s : lines) {
      if (c.horizontal) {
        EXPECT_FLOAT_EQ(s.y1, s.y2);
        EXPECT_FLOAT_EQ(std::min(s.x1, s.x2), 0);
        EXPECT_FLOAT_EQ(std::max(s.x1, s.x2), 20);
        at.push_back(s.y1);
      } else {
        EXPECT_FLOAT_EQ(s.x1, s.x2);
        EXPECT_FLOAT_EQ(std::min(s.y1, s.y2), 0);
        EXPECT_FLOAT_EQ(std::max(s.y1, s.y2), 20);
        at.push_back(s.x1);
      }
    }
    std::sort(at.begin(), at.end());
    ASSERT_EQ(at.size(), c.at.size());
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.at[i], 1e-4);
  }
}

// Oblique families: every line has the family's direction, lies in the
// swatch, consecutive lines are one pitch apart and the family leaves no gap
// of a pitch at the swatch's corners.
TEST_F(HatchFamily, ObliqueFamiliesCoverTheSwatchOnePitchApart) {
  const ZYNMathPoint2Df minimum(-5, 2), maximum(25, 14);
  for (float angle : {30.f, 45.f, 60.f, 120.f, 135.f, 150.f, -30.f, 405.f}) {
    for (float offset : {0.f, 1.f, -2.5f, 7.f}) {
      SCOPED_TRACE(::testing::Message() << "angle " << angle << " offset " << offset);
      const float pitch = 3;
      std::vector<Segment> lines = Draw(offset, angle, pitch, minimum, maximum);
      ASSERT_FALSE(lines.empty());
      const double a = angle * kPi / 180, nx = -std::sin(a), ny = std::cos(a);
      std::vector<double> c;
      for (const Segment& s : lines) {
        EXPECT_TRUE(patterntest::Inside(s, minimum, maximum));
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length = std::hypot(dx, dy);
        ASSERT_GT(length, 0);
        // Along the direction of the angle: square to its normal.
        EXPECT_NEAR((dx * nx + dy * ny) / length, 0, 2e-3);
        c.push_back(s.x1 * nx + s.y1 * ny);
      }
      std::sort(c.begin(), c.end());
      for (std::size_t i = 1; i < c.size(); ++i) EXPECT_NEAR(c[i] - c[i - 1], pitch, 2e-3);
      double cmin = HUGE_VAL, cmax = -HUGE_VAL;
      for (float x : {minimum.x, maximum.x})
        for (float y : {minimum.y, maximum.y}) {
          cmin = std::min(cmin, x * nx + y * ny);
          cmax = std::max(cmax, x * nx + y * ny);
        }
      EXPECT_LT(c.front() - cmin, pitch + 1e-3);
      EXPECT_LT(cmax - c.back(), pitch + 1e-3);
    }
  }
}

TEST_F(HatchFamily, AnglesHalfATurnApartDrawTheSameLines) {
  const ZYNMathPoint2Df minimum(0, 0), maximum(30, 20);
  for (auto [first, second] : {std::pair{135.f, -45.f}, std::pair{45.f, 225.f}, std::pair{30.f, 30.f + 3600.f}}) {
    SCOPED_TRACE(::testing::Message() << first << " and " << second);
    std::vector<Segment> a = patterntest::Canonical(Draw(1, first, 4, minimum, maximum));
    std::vector<Segment> b = patterntest::Canonical(Draw(1, second, 4, minimum, maximum));
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(patterntest::Near(a[i], b[i], 1e-3)) << i;
  }
}

// A negative offset (from a standard) puts the first line below the swatch:
// it is clipped away, and no line leaves the swatch.
TEST_F(HatchFamily, NoLineLeavesTheSwatch) {
  const ZYNMathPoint2Df minimum(0, 0), maximum(20, 20);
  for (float angle : {0.f, 90.f, 45.f, 135.f}) {
    SCOPED_TRACE(angle);
    std::vector<Segment> lines = Draw(-3, angle, 4, minimum, maximum);
    ASSERT_FALSE(lines.empty());
    for (const Segment& s : lines) EXPECT_TRUE(patterntest::Inside(s, minimum, maximum));
  }
  std::vector<float> ys;
  for (const Segment& s : Draw(-3, 0, 4, minimum, maximum)) ys.push_back(s.y1);
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<float>{1, 5, 9, 13, 17}));
}

// A pitch not above 0 or a value not finite never ends the sweeps: nothing is
// drawn. A huge finite angle is reduced; a pitch far below the swatch is
// capped. Each call returns.
TEST_F(HatchFamily, DegenerateValuesDrawNothingOrABoundedFamily) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float offset, angle, pitch;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{0, 45, -2}, Case{0, 0, -2}, Case{0, 90, -1}, Case{0, 45, nan},
                        Case{0, 45, inf}, Case{0, inf, 2}, Case{0, nan, 2}, Case{inf, 45, 2}, Case{nan, 0, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.offset << " " << c.angle << " " << c.pitch);
    EXPECT_TRUE(Draw(c.offset, c.angle, c.pitch).empty());
  }
  std::vector<Segment> huge = Draw(0, 1e30f, 2);
  EXPECT_FALSE(huge.empty());
  for (const Segment& s : huge) EXPECT_TRUE(patterntest::Inside(s, {0, 0}, {20, 20}));
  for (float angle : {0.f, 60.f}) {
    const std::size_t fine = Draw(0, angle, 1e-6f).size();
    EXPECT_GT(fine, 100u);
    EXPECT_LE(fine, 20000u);
  }
}

// Dot grids: spacing by pitch and the tolerance, staggering and the caps.
class DotGrid : public CellTest {
 protected:
  std::vector<std::pair<float, float>> Dots(float pitch, int staggered, ZYNMathPoint2Df maximum = {100, 100}) {
    ZYNDottingPattern dots(2);
    dots.pitch = pitch;
    dots.staggered = staggered;
    ZYN2DBagRep* b = NewBag();
    Drawer().AddDraw(&dots, {0, 0}, maximum, b, 0);
    return patterntest::Points(*b);
  }
  static std::vector<float> RowXs(const std::vector<std::pair<float, float>>& dots, float y) {
    std::vector<float> xs;
    for (auto [x, py] : dots)
      if (std::fabs(py - y) < 1e-3) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
};

TEST_F(DotGrid, SpacingGrowsWithSmallPitchesAndAddsTheTolerance) {
  struct Case {
    float pitch;
    double scale;  // of the generative tolerance
    double spacing;
  };
  for (const Case& c : {Case{0.5f, 1, 20.1}, Case{5.4f, 1, 21.7}, Case{10.3f, 1, 10.4}, Case{5.4f, 2, 21.8}}) {
    SCOPED_TRACE(c.pitch);
    sim::drafting::SetGenerativeScale(c.scale);
    const auto dots = Dots(c.pitch, 0);
    const std::vector<float> first = RowXs(dots, 1);
    ASSERT_GE(first.size(), 2u);
    EXPECT_FLOAT_EQ(first[0], 1);
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NEAR(first[i] - first[i - 1], c.spacing, 1e-3);
    EXPECT_GE(first.back() + c.spacing, 100);
    // The odd row one spacing up starts again at min.x + 1 (not staggered).
    const std::vector<float> odd = RowXs(dots, static_cast<float>(1 + c.spacing));
    ASSERT_FALSE(odd.empty());
    EXPECT_FLOAT_EQ(odd[0], 1);
  }
}

TEST_F(DotGrid, StaggeredOddRowsStartHalfASpacingAside) {
  const double g = 10.3 + 0.1;
  const auto dots = Dots(10.3f, 1);
  EXPECT_FLOAT_EQ(RowXs(dots, 1)[0], 1);
  EXPECT_NEAR(RowXs(dots, static_cast<float>(1 + g))[0], 1 + g / 2, 1e-3);
  EXPECT_NEAR(RowXs(dots, static_cast<float>(1 + 2 * g))[0], 1, 1e-3);
}

// The count is tested at every dot: the even rows stop at the 1001st dot,
// the odd rows at the 2001st.
TEST_F(DotGrid, DotsAreCappedPerPassAtEachDot) {
  const auto dots = Dots(1e-3f, 0, {1000, 1000});  // spacing 0.04 + 0.1
  const double g = 1e-3 * 40 + 0.1;
  int even = 0;
  for (auto [x, y] : dots) {
    const long row = std::lround((y - 1) / g);
    if (row % 2 == 0) ++even;
  }
  EXPECT_EQ(even, 1001);
  EXPECT_EQ(dots.size(), 2001u);
}

TEST_F(DotGrid, APitchNotAboveZeroOrNotFiniteDrawsNoDot) {
  for (float pitch :
       {0.f, -0.5f, -20.f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(pitch);
    EXPECT_TRUE(Dots(pitch, 1).empty());
  }
  // A spacing that becomes negative through the tolerance draws nothing.
  sim::drafting::SetGenerativeScale(-300);
  EXPECT_TRUE(Dots(0.5f, 0).empty());
}

// The swatch background: light patterns get the lighter grey.
TEST_F(CellTest, LightPatternsGetTheLighterBackground) {
  struct Case {
    std::uint32_t color;
    bool hatching;
    int background;
  };
  for (const Case& c : {Case{0xFFFFFFFF, false, 249}, Case{0x000000FF, false, 248}, Case{0xFFFF00FF, true, 248},
                        Case{0xF0F0F0FF, true, 249}, Case{0xFFFFE0FF, false, 249}}) {
    SCOPED_TRACE(c.color);
    ZYNDottingPattern dots(1);
    dots.color = c.color;
    dots.pitch = 5;
    ZYNHatchingPattern hatch(1);
    hatch.InitHatch(1);
    hatch.color[0] = c.color;
    hatch.pitch[0] = 4;
    ZYN2DBagRep* b = NewBag();
    Drawer().AddDraw(c.hatching ? static_cast<ZYNPatternVisu*>(&hatch) : &dots, {0, 0}, {20, 20}, b, 0);
    auto* background = dynamic_cast<ZYN2DCustomRep*>(b->GetChild(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetGraphicAttributeSet().GetColor(), c.background);
  }
  // A hatching without lines, and other kinds, count as dark.
  ZYNHatchingPattern empty(1);
  ZYN2DBagRep* b = NewBag();
  Drawer().AddDraw(&empty, {0, 0}, {20, 20}, b, 0);
  ASSERT_EQ(b->GetChildrenCount(), 1);
  EXPECT_EQ(b->GetChild(0)->GetGraphicAttributeSet().GetColor(), 248);
}

// The switch is read once when the library loads: a second process, started
// with it set, checks that light patterns then keep the usual background.
TEST_F(CellTest, TheLoadTimeSwitchKeepsTheUsualBackground) {
  ASSERT_EQ(ZYNGetEnv("DRW_PATTERN_NO_AUTO_BACK_COLOR"), nullptr) << "run the suite without the switch";
  zyntest::ExpectChildPassed(
      zyntest::RunChild("DRW_PATTERN_NO_AUTO_BACK_COLOR= ", "child_PatternCellNoAutoBackColor"), 1);
}

// Colourings in both colour modes, checked on the pixels.
TEST_F(CellTest, ColouringsUseThePaletteOrTheirOwnColour) {
  ZYNColoringPattern green(3);
  green.color = 0x00FF00FF;
  struct Case {
    int trueColors;
    int index;
    std::uint32_t pixel;
  };
  for (const Case& c : {Case{0, 253, 0x000000FF}, Case{1, 255, 0x00FF00FF}}) {
    ZYN2DBagRep* b = NewBag();
    Drawer().AddDraw(&green, {0, 0}, {40, 40}, b, c.trueColors);
    ASSERT_EQ(b->GetChildrenCount(), 2);
    const ZYNGraphicAttributeSet& fill = b->GetChild(1)->GetGraphicAttributeSet();
    EXPECT_EQ(fill.GetColor(), c.index);
    if (c.trueColors) {
      EXPECT_EQ(fill.GetColorRGBA(), 0x00FF00FFu);
    }
    ZYNPixelImage* image = Rasterize(*b, 40);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(patterntest::Pixel(*image, 20, 20), c.pixel);
  }
}

// Hatch colours and line types are brought into the platform's ranges.
TEST_F(CellTest, HatchLinesTakeTheirLineTypeThicknessAndColour) {
  ZYNHatchingPattern hatch(5);
  hatch.InitHatch(2);
  hatch.pitch = {4, 4};
  hatch.angle = {0, 90};
  hatch.lineType = {64, 3};
  hatch.thickness = {56, 2};
  hatch.color = {0xFF0000FF, 17};
  for (int trueColors : {0, 1}) {
    ZYN2DBagRep* b = NewBag();
    Drawer().AddDraw(&hatch, {0, 0}, {20, 20}, b, trueColors);
    bool sawFirst = false, sawSecond = false;
    for (int i = 1; i < b->GetChildrenCount(); ++i) {
      const ZYNGraphicAttributeSet& a = b->GetChild(i)->GetGraphicAttributeSet();
      if (a.GetLineType() == 1) {
        sawFirst = true;
        EXPECT_EQ(a.GetThickness(), 1);
        EXPECT_EQ(a.GetColor(), trueColors ? 255 : 253);
        if (trueColors) {
          EXPECT_EQ(a.GetColorRGBA(), 0xFF0000FFu);
        }
      } else {
        sawSecond = true;
        EXPECT_EQ(a.GetLineType(), 3);
        EXPECT_EQ(a.GetThickness(), 2);
        EXPECT_EQ(a.GetColor(), trueColors ? 255 : 17);
        if (trueColors) {
          EXPECT_EQ(a.GetColorRGBA(), 0x000000FFu);  // 0x11 with its low byte forced opaque
        }
      }
    }
    EXPECT_TRUE(sawFirst && sawSecond);
  }
  // Pixels: a black horizontal hatch on the grey background.
  ZYNHatchingPattern lines(6);
  lines.InitHatch(1);
  lines.pitch[0] = 10;
  lines.offset[0] = 5;
  lines.color[0] = 0x000000FF;
  ZYN2DBagRep* b = NewBag();
  Drawer().AddDraw(&lines, {0, 0}, {40, 40}, b, 0);
  ZYNPixelImage* image = Rasterize(*b, 40);
  ASSERT_NE(image, nullptr);
  // Model y 5 is the pixel row 40 - 1 - 5 (rows from the top); y 10 is grey.
  EXPECT_EQ(patterntest::Pixel(*image, 20, 34), 0x000000FFu);
  EXPECT_EQ(patterntest::Pixel(*image, 20, 29), ZYNGraphicAttributeSet::PaletteColor(248));
}

TEST_F(CellTest, VectorMotifsAreDrawnOrMarkedInvalid) {
  ZYNVectorPattern vector(7);
  vector.text = "L 0 0 1 1";
  vector.scale = 5;
  vector.color = 0xFF0000FF;
  ZYN2DBagRep* b = NewBag();
  Drawer().AddDraw(&vector, {0, 0}, {20, 10}, b, 1);
  ASSERT_EQ(b->GetChildrenCount(), 2);
  auto* motif = dynamic_cast<ZYN2DCustomRep*>(b->GetChild(1));
  ASSERT_NE(motif, nullptr);
  // Tiles of 5: four across, two up, one diagonal each.
  EXPECT_EQ(motif->GetGPCount(), 8);
  EXPECT_EQ(motif->GetGraphicAttributeSet().GetColorRGBA(), 0xFF0000FFu);

  vector.text = "not a motif";
  b = NewBag();
  Drawer().AddDraw(&vector, {0, 0}, {20, 10}, b, 1);
  ASSERT_EQ(b->GetChildrenCount(), 2);
  auto* invalid = dynamic_cast<ZYN2DAnnotationTextRep*>(b->GetChild(1));
  ASSERT_NE(invalid, nullptr);
  EXPECT_EQ(invalid->GetText().ConvertToChar(), std::string("*** INVALID DESCRIPTION ***"));
  EXPECT_EQ(invalid->GetAnchorPoint(), 4);
  EXPECT_FLOAT_EQ(invalid->GetSize(), 30);
}

// Nothing is drawn without a pattern or a bag; a null bag is no crash.
TEST_F(CellTest, NothingIsDrawnWithoutPatternOrBag) {
  ZYN2DBagRep* b = NewBag();
  Drawer().AddDraw(nullptr, {0, 0}, {10, 10}, b, 0);
  EXPECT_EQ(b->GetChildrenCount(), 0);
  ZYNColoringPattern color(1);
  Drawer().AddDraw(&color, {0, 0}, {10, 10}, nullptr, 0);
  Drawer().DrawHatch({0, 0}, {10, 10}, nullptr, ZYNGraphicAttributeSet(), 0, 0, 1);
  Drawer().DrawVector({0, 0}, {10, 10}, nullptr, ZYNGraphicAttributeSet(), 1, "L 0 0 1 1", 0);
  EXPECT_EQ(sim::visu::LiveReps(), 1);
}

TEST_F(CellTest, MotifImagesFitTheSwatch) {
  ZYNMotifPattern motif(4);
  std::vector<std::uint8_t> red(4 * 4 * 4, 0);
  for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  motif.SetImage(new ZYNPixelImage(4, 4, red));
  motif.GetImage()->Release();  // the pattern keeps its own reference
  struct Case {
    ZYNMathPoint2Df maximum;
    double x, y;  // pixel sizes
  };
  for (const Case& c : {Case{{20, 10}, 2.5, 2.5}, Case{{200, 100}, 25, 25}}) {
    ZYN2DBagRep* b = NewBag();
    Drawer().AddDraw(&motif, {0, 0}, c.maximum, b, 0);
    ASSERT_EQ(b->GetChildrenCount(), 2);
    auto* rep = dynamic_cast<ZYN2DImagePixelRep*>(b->GetChild(1));
    ASSERT_NE(rep, nullptr);
    ASSERT_NE(rep->image, nullptr);
    EXPECT_DOUBLE_EQ(rep->image->GetXPixelSize(), c.x);
    EXPECT_DOUBLE_EQ(rep->image->GetYPixelSize(), c.y);
    // The motif's own image is left as it was.
    EXPECT_DOUBLE_EQ(motif.GetImage()->GetXPixelSize(), 1);
  }
  // A motif whose file is missing draws the background alone.
  ZYNMotifPattern missing(5);
  missing.fileName = "nowhere.png";
  ZYN2DBagRep* b = NewBag();
  Drawer().AddDraw(&missing, {0, 0}, {10, 10}, b, 0);
  EXPECT_EQ(b->GetChildrenCount(), 1);
}

}  // namespace
