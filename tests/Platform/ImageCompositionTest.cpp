// Background fills and insertions of pixel images (clipped, copied or
// blended) and the split of annotation representations into copies.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <limits>
#include <vector>

#include "SimReps.h"
#include "SimReset.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DLineRep.h"
#include "ZYNDrwAnnotRepServices.h"
#include "ZYNPixelImage.h"

namespace {

// Exercises pixel images held as four bytes per pixel and the splitting of a bag of
// representations, each through its return codes and its results. Filled makes an image of one
// colour and At reads one pixel back as ints, so the tests compare whole pixels at chosen spots,
// both inside and just outside the area that should change. Images are given back with Release and
// representations with Destroy; the last test then checks that no representation is left alive.
std::array<int, 4> At(const ZYNPixelImage& image, int x, int y) {
  const auto& p = image.GetPixels();
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.GetWidth()) + x) * 4;
  return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

ZYNPixelImage* Filled(int w, int h, std::array<std::uint8_t, 4> rgba) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // The four bytes repeat through the buffer, so byte 5 takes rgba[1], the second component of the
  // second pixel.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
  return new ZYNPixelImage(w, h, std::move(pixels));
}

TEST(ImageComposition, BackgroundFillTakesBytesAndRefusesWhatItCannotPaint) {
  ZYNPixelImage* image = Filled(3, 2, {0, 0, 0, 0});
  EXPECT_EQ(image->ModifyBgColor(1, 0.5f, 1.0f, 0.f), 0);
  // 0.5 becomes 127 because 127.5 is cut off, not rounded. The alpha goes from 0 to 255 although
  // no alpha is passed.
  EXPECT_EQ(At(*image, 2, 1), (std::array<int, 4>{127, 255, 0, 255}));
  // Components outside 0 to 1 are clamped before conversion: -3 gives 0 and 7 gives 255. A NaN,
  // which no comparison would clamp, has to give 0.
  EXPECT_EQ(image->ModifyBgColor(1, -3.f, 7.f, std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(At(*image, 0, 0), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(image->ModifyBgColor(0, 1, 1, 1), -1);
  unsigned char grey[4] = {1, 2, 3, 4};
  // The image borrows the array on the stack, one byte for each of its 2 x 2 pixels, so a refused
  // fill must leave grey as it was.
  auto* borrowed = new ZYNPixelImage(grey, 2, 2, ZYNPixelImage::FormatGrey, ZYNPixelImage::OwnershipBorrow);
  EXPECT_EQ(borrowed->ModifyBgColor(1, 1, 1, 1), -1);
  EXPECT_EQ(grey[0], 1);
  borrowed->Release();
  image->Release();
}

TEST(ImageComposition, InsertionIsClippedAndCopiesOrBlends) {
  ZYNPixelImage* target = Filled(4, 4, {10, 20, 30, 255});
  ZYNPixelImage* half = Filled(2, 2, {250, 0, 0, 128});
  // Option 0 copies, alpha included; only the part over the target.
  EXPECT_EQ(target->InsertPixelImage(-1, 3, half, 0), 0);
  // The source covers x -1 to 0 and y 3 to 4, so only (0, 3) lies in the 4 x 4 target. The next
  // two checks are its untouched neighbours.
  EXPECT_EQ(At(*target, 0, 3), (std::array<int, 4>{250, 0, 0, 128}));
  EXPECT_EQ(At(*target, 1, 3), (std::array<int, 4>{10, 20, 30, 255}));
  EXPECT_EQ(At(*target, 0, 2), (std::array<int, 4>{10, 20, 30, 255}));
  // Option 1 blends by the source's alpha.
  EXPECT_EQ(target->InsertPixelImage(2, 0, half, 1), 0);
  // Integer division cuts the results off: 33270 / 255 gives 130, 2540 / 255 gives 9 and 3810 /
  // 255 gives 14. The target stays opaque.
  EXPECT_EQ(At(*target, 2, 0), (std::array<int, 4>{(250 * 128 + 10 * 127) / 255, 20 * 127 / 255, 30 * 127 / 255, 255}));
  // Far away, or a grey source: nothing out of bounds.
  EXPECT_EQ(target->InsertPixelImage(INT_MAX, INT_MIN, half, 0), 0);
  unsigned char grey[4] = {9, 9, 9, 9};
  auto* g = new ZYNPixelImage(grey, 2, 2, ZYNPixelImage::FormatGrey, ZYNPixelImage::OwnershipBorrow);
  EXPECT_EQ(target->InsertPixelImage(3, 3, g, 0), 0);
  // The grey byte is spread over the three colours and the alpha becomes 255.
  EXPECT_EQ(At(*target, 3, 3), (std::array<int, 4>{9, 9, 9, 255}));
  EXPECT_EQ(target->InsertPixelImage(0, 0, nullptr, 0), -1);
  EXPECT_EQ(target->InsertPixelImage(0, 0, half, 2), -1);
  g->Release();
  half->Release();
  target->Release();
}

TEST(ImageComposition, SplitCopiesLeadersApartFromTheRest) {
  ZYN2DBagRep* rep = ZYN2DBagRep::CreateRep();
  ZYN2DLineRep* body = ZYN2DLineRep::CreateRep(0, 0, 10, 0);
  ZYN2DLineRep* leader = ZYN2DLineRep::CreateRep(10, 0, 50, 50);
  ZYNGraphicAttributeSet attributes;
  attributes.SetVisualPriority(ZYNDrwAnnotRepServices::LeaderVisualPriority);
  leader->SetGraphicAttributeSet(attributes);
  rep->AddChild(*body);
  rep->AddChild(*leader);
  ZYN2DBagRep* first = ZYN2DBagRep::CreateRep();
  ZYN2DBagRep* second = ZYN2DBagRep::CreateRep();
  EXPECT_EQ(ZYNDrwAnnotRepServices::SplitRep(rep, first, second, 0), E_INVALIDARG);
  EXPECT_EQ(ZYNDrwAnnotRepServices::SplitRep(rep, nullptr, second, 1), E_INVALIDARG);
  ASSERT_EQ(ZYNDrwAnnotRepServices::SplitRep(rep, first, second, 1), S_OK);
  // Exactly one child each also shows that the two refused calls above put nothing into the bags.
  ASSERT_EQ(first->GetChildrenCount(), 1);
  ASSERT_EQ(second->GetChildrenCount(), 1);
  EXPECT_NE(first->GetChild(0), leader);  // copies: each bag is destroyed on its own
  float xmin, xmax, ymin, ymax;
  first->GetBoundingBox().GetParameter(xmin, xmax, ymin, ymax);
  // The extents tell the copies apart: the leader reaches x = 50 and the body only 10, so leaders
  // go to the first bag.
  EXPECT_EQ(xmax, 50);
  second->GetBoundingBox().GetParameter(xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmax, 10);
  first->Destroy();
  second->Destroy();
  // The test never destroys body or leader itself, so the count of zero below relies on a bag
  // destroying its children.
  rep->Destroy();
  EXPECT_EQ(sim::visu::LiveReps(), 0);
  sim::Reset();
}

}  // namespace
