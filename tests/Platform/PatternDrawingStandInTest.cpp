// What the stand-in gives pattern cells to draw with: the 2D viewer's window
// and image, picking with manipulators, and vector motif representations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimReps.h"
#include "SimReset.h"
#include "SimViewDrag.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DViewer.h"
#include "ZYNDialog.h"
#include "ZYNDibDressUpPatternToolBox.h"
#include "ZYNPixelImage.h"

namespace {

// Packs the four bytes of a pixel into one number with the first byte highest, the layout
// PaletteColor is compared in. Rows follow one another from y = 0: for (62, 12) in an image 100
// wide the index is (12 * 100 + 62) * 4 = 5048. The index is not checked, so x and y must lie
// inside the image and the image must be RGBA.
std::uint32_t Pixel(const ZYNPixelImage& image, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.GetWidth()) + static_cast<std::size_t>(x)) * 4;
  const auto& p = image.GetPixels();
  // Only the first byte is cast before its shift: as a plain int, a byte of 128 or more shifted by
  // 24 would run into the sign bit.
  return static_cast<std::uint32_t>(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3];
}

// The outline is closed by giving the first corner again as the fifth point. The caller has to see
// to the end of the representation, by listing it in reps or by adding it to a bag that is listed
// there.
ZYN2DCustomRep* Square(float x0, float y0, float x1, float y1, int color) {
  ZYN2DCustomRep* rep = ZYN2DCustomRep::CreateRep();
  ZYNGraphicAttributeSet attributes;
  attributes.SetColor(color);
  rep->SetGraphicAttributeSet(attributes);
  const float points[10] = {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0};
  rep->AddGP(new ZYN2DPolygonGP(points, 5, 1));
  return rep;
}

class StandInDrawing : public ::testing::Test {
 protected:
  // The order matters: representations go first, then the dialog, and the delayed destructions are
  // run before the count, which would otherwise still see what is waiting. A representation that a
  // test forgot to list in reps fails here.
  ~StandInDrawing() override {
    for (ZYN2DRep* rep : reps) rep->Destroy();
    if (dialog) dialog->Release();
    sim::RunDelayedDestructions();
    EXPECT_EQ(sim::visu::LiveReps(), 0);
    sim::Reset();
  }
  // Call it once a test: a second call would overwrite dialog, and the first one would never be
  // released. The viewer itself is not released by the tests.
  ZYN2DViewer& Viewer(int width, int height) {
    dialog = new ZYNDialog(nullptr, "Dialog");
    return *new ZYN2DViewer(dialog, "Viewer", 0, width, height);
  }
  ZYNDialog* dialog = nullptr;
  // Destroyed by the fixture at the end of the test. Squares that were added to a bag are not
  // listed, only the bag is.
  std::vector<ZYN2DRep*> reps;
};

// The window keeps its aspect: a 10 x 10 window in a 100 x 50 viewer is drawn
// 5 pixels a unit, centred across.
TEST_F(StandInDrawing, TheViewerDrawsItsWindowIntoAnImageOfItsSize) {
  ZYN2DViewer& viewer = Viewer(100, 50);
  reps.push_back(Square(0, 0, 5, 5, 0));  // palette 0: black
  reps.push_back(Square(5, 5, 10, 10, 215));
  for (ZYN2DRep* rep : reps) viewer.AddRep(rep);
  viewer.SetBackgroundColor(255, 255, 255, 0);
  viewer.ReframeOn(0, 10, 0, 10);
  viewer.Draw();
  const ZYNPixelImage* image = viewer.GetImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 100);
  EXPECT_EQ(image->GetHeight(), 50);
  int pixel[2];
  viewer.ModelToPixel(7.5f, 7.5f, pixel);
  // The scale is the smaller of 100 / 10 and 50 / 10, so 5. The window then takes 50 of the 100
  // columns and leaves 25 free on the left; 7.5 * 5 = 37.5 is cut to 37.
  EXPECT_EQ(pixel[0], 25 + 37);
  // Pixel rows count downwards while y grows upwards, so the row is taken from the last one: 49 -
  // 37 = 12.
  EXPECT_EQ(pixel[1], 50 - 1 - 37);
  EXPECT_EQ(Pixel(*image, pixel[0], pixel[1]), ZYNGraphicAttributeSet::PaletteColor(215));
  viewer.ModelToPixel(2.5f, 2.5f, pixel);
  EXPECT_EQ(Pixel(*image, pixel[0], pixel[1]), ZYNGraphicAttributeSet::PaletteColor(0));
  // Outside the window's width: the background.
  EXPECT_EQ(Pixel(*image, 10, 25), 0xFFFFFFFFu);
  float model[2];
  // The way back from the pixel found above. A pixel covers 0.2 units, so the tolerance of 0.1 is
  // half a pixel.
  viewer.PixelToModel(62, 12, model);
  EXPECT_NEAR(model[0], 7.5, 0.1);
  EXPECT_NEAR(model[1], 7.5, 0.1);
  // A window without extent or not finite keeps the one shown.
  viewer.ReframeOn(3, 3, 0, 1);
  viewer.ReframeOn(0, std::numeric_limits<float>::infinity(), 0, 1);
  float window[4];
  viewer.GetWindow(window);
  // Had one of the two calls been taken, this would be 3 or infinity.
  EXPECT_FLOAT_EQ(window[1], 10);
  // Reframe fits what the viewer holds.
  viewer.RemoveRep(reps[0]);
  // Only the square from 5 to 10 is left in the viewer. The removed one still exists and is
  // destroyed by the fixture. The window read back is the plain extent, not widened to the 2 to 1
  // shape of the viewer.
  viewer.Reframe();
  viewer.GetWindow(window);
  EXPECT_FLOAT_EQ(window[0], 5);
  EXPECT_FLOAT_EQ(window[3], 10);
}

// The two squares overlap between 10 and 20, and the one added to the viewer later lies on top. So
// (15, 15) belongs to the upper bag, (5, 5) to the lower one alone and (50, 50) to none.
TEST_F(StandInDrawing, APickFindsTheTopmostManipulatorWithAFather) {
  ZYN2DViewer& viewer = Viewer(100, 100);
  ZYN2DBagRep* lower = ZYN2DBagRep::CreateRep();
  ZYN2DBagRep* upper = ZYN2DBagRep::CreateRep();
  lower->AddChild(*Square(0, 0, 20, 20, 1));
  upper->AddChild(*Square(10, 10, 30, 30, 2));
  reps = {lower, upper};
  viewer.AddRep(lower);
  viewer.AddRep(upper);
  auto* father = new ZYNCommand(nullptr, "Father");
  auto* first = new ZYN2DManipulator(father, "Lower", lower, 0, 0);
  auto* second = new ZYN2DManipulator(father, "Upper", upper, 0, 0);
  std::vector<std::string> heard;
  for (const char* event :
       {ZYNManipulator::GetZYNPreactivate(), ZYNManipulator::GetZYNEndPreactivate(), ZYNManipulator::GetZYNActivate()})
    father->AddAnalyseNotificationCB(nullptr, event, [&heard, event](ZYNCommand* sender, ZYNNotification*, void*) {
      heard.push_back(std::string(event) + ":" + std::string(sender->GetName()));
    });
  EXPECT_EQ(sim::visu::Pick(viewer, {15, 15}), second);
  EXPECT_EQ(sim::visu::Pick(viewer, {5, 5}), first);
  // A pick also activates what it finds, which gives the first two entries of heard. This one
  // finds nothing and adds no entry.
  EXPECT_EQ(sim::visu::Pick(viewer, {50, 50}), nullptr);
  // Entering Lower announces it, and moving within it announces it again. Going over to Upper
  // first ends Lower and then announces Upper, and leaving for empty space ends Upper.
  sim::visu::Hover(viewer, {5, 5});
  sim::visu::Hover(viewer, {6, 6});
  sim::visu::Hover(viewer, {25, 25});
  sim::visu::Hover(viewer, {50, 50});
  EXPECT_EQ(heard, (std::vector<std::string>{"ZYNActivate:Upper", "ZYNActivate:Lower", "ZYNPreactivate:Lower",
                                             "ZYNPreactivate:Lower", "ZYNEndPreactivate:Lower", "ZYNPreactivate:Upper",
                                             "ZYNEndPreactivate:Upper"}));
  // A manipulator without father is not found: the one below is.
  second->SetFather(nullptr);
  EXPECT_EQ(sim::visu::Pick(viewer, {15, 15}), first);
  first->Release();
  second->Release();
  father->Release();
}

TEST_F(StandInDrawing, VectorMotifDescriptions) {
  // One polygon of four corners, given as x, y pairs, 20 wide and 10 high.
  const double box[8] = {0, 0, 20, 0, 20, 10, 0, 10};
  const int counts[1] = {4};
  struct Case {
    const char* text;
    double scale, angle;
    int valid;
    int segments;  // -1: no representation
  };
  // A motif describes one unit tile, and the scale is the side of the tile in the box. At scale 5
  // the box takes 4 * 2 = 8 tiles of one line each; at scale 10 it takes 2 tiles of two lines, so
  // 4. Validity concerns the text alone: a scale of 0 leaves it at 1 although nothing is drawn.
  const Case cases[] = {
      {"L 0 0 1 1", 5, 0, 1, 8},
      {"# a motif\nL 0 0.5 1 0.5;  L 0.5 0 0.5 1\n\n", 10, 0, 1, 4},
      {"L 0 0 1 1", 0, 0, 1, -1},
      {"L 0 0 1 1", -2, 0, 1, -1},
      {"L 0 0 1 1", 1e-6, 0, 1, -1},  // more tiles than any swatch shows
      {"", 5, 0, 0, -1},
      {"# only a comment", 5, 0, 0, -1},
      {"X 0 0 1 1", 5, 0, 0, -1},
      {"L 0 0 1", 5, 0, 0, -1},
      {"L 0 0 1 1 1", 5, 0, 0, -1},
      {"L nan 0 1 1", 5, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int valid = -1;
    // Starts as a pointer that is neither null nor a representation, so the null check below holds
    // only if the call itself writes rep. The -1 in valid does the same for the flag.
    ZYN2DCustomRep* rep = reinterpret_cast<ZYN2DCustomRep*>(this);
    // The result is S_OK even for a text that cannot be read; the refusal shows only in valid and
    // rep.
    EXPECT_EQ(ZYNDibDressUpPatternToolBox::GetRepFromPattern(1, counts, box, c.angle, 0, 0, nullptr, 0, c.text,
                                                             ZYNGraphicAttributeSet(), c.scale, valid, rep),
              S_OK);
    EXPECT_EQ(valid, c.valid);
    if (c.segments < 0) {
      EXPECT_EQ(rep, nullptr);
      continue;
    }
    ASSERT_NE(rep, nullptr);
    reps.push_back(rep);
    EXPECT_EQ(rep->GetGPCount(), c.segments);
  }
  // Turned, the motif still stays inside the box.
  int valid = 0;
  ZYN2DCustomRep* turned = nullptr;
  // At 30 degrees the lines of the motif meet the border of the box aslant, so they have to be cut
  // there to stay inside.
  ZYNDibDressUpPatternToolBox::GetRepFromPattern(1, counts, box, 30, 0, 0, nullptr, 0, "L 0 0 1 0", {}, 3, valid,
                                                 turned);
  ASSERT_NE(turned, nullptr);
  // Listed before the next assertion, which leaves the test when it fails; the fixture then still
  // destroys it.
  reps.push_back(turned);
  // Without this an empty representation would pass the loop below unchecked.
  ASSERT_GT(turned->GetGPCount(), 0);
  for (int i = 0; i < turned->GetGPCount(); ++i) {
    const auto* gp = dynamic_cast<const ZYN2DPolygonGP*>(turned->GetGP(i));
    ASSERT_NE(gp, nullptr);
    // Points are stored as x and y in turn, hence the step of two. The margin of 1e-3 allows for
    // rounding.
    for (std::size_t k = 0; k < gp->GetPoints().size(); k += 2) {
      EXPECT_GE(gp->GetPoints()[k], -1e-3);
      EXPECT_LE(gp->GetPoints()[k], 20 + 1e-3);
      EXPECT_GE(gp->GetPoints()[k + 1], -1e-3);
      EXPECT_LE(gp->GetPoints()[k + 1], 10 + 1e-3);
    }
  }
}

}  // namespace
