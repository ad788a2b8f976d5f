// What the pattern cell and chooser suites share: bags and drawing cells
// that the fixture frees, and readers of the representations drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "SimCommand.h"
#include "SimReps.h"
#include "SimReset.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DImagePixelRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYNPatternCell.h"
#include "ZYNPixelImage.h"
#include "ZYNPrint2DRepImage.h"
#include "ZynTest.h"

namespace patterntest {

struct Segment {
  float x1, y1, x2, y2;
};

// The line representations directly in the bag.
inline std::vector<Segment> Lines(const ZYN2DBagRep& bag) {
  std::vector<Segment> out;
  for (const ZYN2DRep* rep : bag.GetChildren())
    if (const auto* line = dynamic_cast<const ZYN2DLineRep*>(rep)) {
      float a[2], b[2];
      line->GetPoints(a, b);
      out.push_back({a[0], a[1], b[0], b[1]});
    }
  return out;
}

inline std::vector<std::pair<float, float>> Points(const ZYN2DBagRep& bag) {
  std::vector<std::pair<float, float>> out;
  for (const ZYN2DRep* rep : bag.GetChildren())
    if (const auto* point = dynamic_cast<const ZYN2DPointRep*>(rep)) {
      float p[2];
      point->GetPoint(p);
      out.emplace_back(p[0], p[1]);
    }
  return out;
}

inline bool Inside(const Segment& s, const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
                   float slack = 1e-3f) {
  for (auto [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
    if (x < minimum.x - slack || x > maximum.x + slack || y < minimum.y - slack || y > maximum.y + slack) return false;
  return true;
}

// Each segment from its lower-left end, all sorted: comparable families.
inline std::vector<Segment> Canonical(std::vector<Segment> lines) {
  for (Segment& s : lines)
    if (std::tie(s.x2, s.y2) < std::tie(s.x1, s.y1)) s = {s.x2, s.y2, s.x1, s.y1};
  std::sort(lines.begin(), lines.end(),
            [](const Segment& a, const Segment& b) { return std::tie(a.x1, a.y1) < std::tie(b.x1, b.y1); });
  return lines;
}

inline bool Near(const Segment& a, const Segment& b, float tolerance) {
  return std::fabs(a.x1 - b.x1) <= tolerance && std::fabs(a.y1 - b.y1) <= tolerance &&
         std::fabs(a.x2 - b.x2) <= tolerance && std::fabs(a.y2 - b.y2) <= tolerance;
}

// RGBA packed as the palette packs it; x from the left, y from the top.
inline std::uint32_t Pixel(const ZYNPixelImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return 0;
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.GetWidth()) + static_cast<std::size_t>(x)) * 4;
  const auto& p = image.GetPixels();
  return static_cast<std::uint32_t>(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3];
}

class CellTest : public ::testing::Test {
 protected:
  ~CellTest() override {
    for (ZYN2DBagRep* bag : bags) bag->Destroy();
    for (ZYNPixelImage* image : images) image->Release();
    if (drawer) drawer->RequestDelayedDestruction();
    sim::RunDelayedDestructions();
    EXPECT_EQ(sim::visu::LiveReps(), 0);
    sim::Reset();
  }
  ZYN2DBagRep* NewBag() {
    bags.push_back(ZYN2DBagRep::CreateRep());
    return bags.back();
  }
  // A cell that only draws.
  ZYNPatternCell& Drawer() {
    if (!drawer) drawer = new ZYNPatternCell();
    return *drawer;
  }
  // The bag rasterised, its larger side `size` pixels.
  ZYNPixelImage* Rasterize(ZYN2DRep& rep, int size) {
    ZYNPixelImage* image = ZYNPrint2DRepImage(&rep).Rasterize(size);
    if (image) images.push_back(image);
    return image;
  }
  std::vector<ZYN2DBagRep*> bags;
  std::vector<ZYNPixelImage*> images;
  ZYNPatternCell* drawer = nullptr;
};

}  // namespace patterntest
