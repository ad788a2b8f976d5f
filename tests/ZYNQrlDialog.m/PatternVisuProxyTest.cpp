// Pattern preview items: what the panels read through ZYNIULMBaseUI, and the
// previews checked by pixel probes at computed points.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SimGraphics.h"
#include "SimReps.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "SimVisu.h"
#include "ZYNGraphicAttributeSet.h"
#include "ZYNIULMBaseUI.h"
#include "ZYNPatternTable.h"
#include "ZYNPixelImage.h"
#include "ZYNQrlPatternVisuProxy.h"
#include "ZynTest.h"

namespace {

// Packs the four bytes as 0xRRGGBBAA, so the bytes 0, 64, 128, 255 read as 0x004080FF. Row 0 is
// the top of the picture, and x and y must lie inside the image, as nothing here checks them.
std::uint32_t Pixel(const ZYNPixelImage& image, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.GetWidth()) + static_cast<std::size_t>(x)) * 4;
  const auto& p = image.GetPixels();
  // The first byte is widened before the shift, since 128 or more shifted by 24 bits would not fit
  // a signed int.
  return static_cast<std::uint32_t>(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3];
}
// Looks at alpha alone, so an opaque black line (0x000000FF) counts as drawn and the transparent
// background does not.
bool Drawn(const ZYNPixelImage& image, int x, int y) { return (Pixel(image, x, y) & 0xFF) != 0; }

// The columns drawn in row y.
std::vector<int> DrawnColumns(const ZYNPixelImage& image, int y) {
  std::vector<int> out;
  for (int x = 0; x < image.GetWidth(); ++x)
    if (Drawn(image, x, y)) out.push_back(x);
  return out;
}
// Scans from the top row downwards. The tests read -1 as a preview that exists but has nothing
// drawn in it.
int FirstDrawnRow(const ZYNPixelImage& image) {
  for (int y = 0; y < image.GetHeight(); ++y)
    if (!DrawnColumns(image, y).empty()) return y;
  return -1;
}

// Holds the images that Preview hands out until the test ends, so a test can compare several
// previews without releasing them.
class PatternPreview : public ::testing::Test {
 protected:
  // The images go first, then the count of live reps is read, so a rep left behind by a preview
  // fails the test that made it. The reset comes last and ends any refusal the test had set, so
  // that it does not reach the next test.
  ~PatternPreview() override {
    for (ZYNPixelImage* image : images) image->Release();
    EXPECT_EQ(sim::visu::LiveReps(), 0);
    sim::Reset();
  }
  // The preview of the pattern through a new item's panel interface.
  ZYNPixelImage* Preview(const ZYNPatternVisu& pattern, unsigned char panelSize = 0, HRESULT expected = S_OK) {
    // A panelSize of 0 asks for the small 32 x 32 preview and 1 for the 144 x 108 one.
    auto* item = new ZYNQrlPatternVisuProxy(&pattern, panelSize);
    // The handle must be taken before the Release below: that gives up the reference from new, and
    // from then on ui alone keeps the item for GetImage.
    ZYNIULMBaseUI_var ui(static_cast<ZYNBaseUnknown*>(item));
    item->Release();
    EXPECT_TRUE(ui);
    // The ASSERT macros of GoogleTest need a function returning void, so a missing interface is
    // recorded by the EXPECT and then left by hand.
    if (!ui) return nullptr;
    ZYNPixelImage* image = nullptr;
    EXPECT_EQ(ui->GetImage(&image), expected);
    if (image) images.push_back(image);
    return image;
  }
  // Each tuple is one family of lines: offset, angle in degrees, pitch, line type, thickness,
  // colour. InitHatch must come before the loop, which writes into the parallel arrays by index.
  static ZYNHatchingPattern Lines(std::vector<std::tuple<float, float, float, int, int, std::uint32_t>> lines) {
    ZYNHatchingPattern h(1);
    h.InitHatch(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
      std::tie(h.offset[i], h.angle[i], h.pitch[i], h.lineType[i], h.thickness[i], h.color[i]) = lines[i];
    return h;
  }
  std::vector<ZYNPixelImage*> images;
};

TEST_F(PatternPreview, PanelsReadNameAndDescriptionOfTheItemsOwnCopy) {
  ZYNColoringPattern pattern(7);
  pattern.name = ZYNUnicodeString("Red");
  pattern.description = ZYNUnicodeString("A red fill");
  auto* item = new ZYNQrlPatternVisuProxy(&pattern, 1);
  // The source changes after the item is made. That "Red" is still read below shows that the copy
  // is taken in the constructor and not at the call.
  pattern.name = ZYNUnicodeString("changed after");
  ZYNIULMBaseUI_var ui(static_cast<ZYNBaseUnknown*>(item));
  ASSERT_TRUE(ui);
  ZYNUnicodeString name, description;
  EXPECT_EQ(ui->GetName(name), S_OK);
  EXPECT_EQ(ui->GetDescription(description), S_OK);
  EXPECT_EQ(name.ToUTF8(), "Red");
  EXPECT_EQ(description.ToUTF8(), "A red fill");
  EXPECT_EQ(ui->GetLabel(name), E_NOTIMPL);  // the adapter's answer
  EXPECT_EQ(item->IsPanelSizeImages(), 1);
  // GetPatternVisu gives the caller a pattern of its own to delete, hence the unique_ptr.
  std::unique_ptr<ZYNPatternVisu> copy(item->GetPatternVisu());
  EXPECT_EQ(copy->number, 7);
  // The creating reference is kept until here because the item is also called directly above, not
  // just through ui.
  item->Release();

  // An item made without a pattern answers nothing.
  auto* empty = new ZYNQrlPatternVisuProxy(nullptr, 0);
  // The null pattern is reported once, by the constructor; the item is still made and can be
  // queried.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  ZYNIULMBaseUI_var none(static_cast<ZYNBaseUnknown*>(empty));
  empty->Release();
  // A marker address that is compared but not dereferenced. It shows that E_UNEXPECTED leaves the
  // caller's pointer alone, whereas E_FAIL sets it to null in the refusal test further down.
  ZYNPixelImage* image = reinterpret_cast<ZYNPixelImage*>(0x1);
  EXPECT_EQ(none->GetName(name), E_UNEXPECTED);
  EXPECT_EQ(none->GetDescription(description), E_UNEXPECTED);
  EXPECT_EQ(none->GetImage(&image), E_UNEXPECTED);
  EXPECT_EQ(image, reinterpret_cast<ZYNPixelImage*>(0x1));
  EXPECT_EQ(none->GetImage(nullptr), E_UNEXPECTED);
  // The name read from the first item survives both the E_NOTIMPL and the E_UNEXPECTED answer.
  EXPECT_EQ(name.ToUTF8(), "Red");
}

TEST_F(PatternPreview, HatchLinesLieAtTheirOffsetAndPitch) {
  // Horizontal lines at y = 2, 10, 18, 26 of a 32-pixel square (y up).
  const ZYNHatchingPattern pattern = Lines({{2, 0, 8, 1, 1, 0x000000FF}});
  ZYNPixelImage* image = Preview(pattern);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->GetWidth(), 32);
  ASSERT_EQ(image->GetHeight(), 32);
  for (int y : {2, 10, 18, 26}) {
    // y runs upwards and rows run downwards, so y = 2 is the edge between rows 29 and 30. A line
    // on that edge may land in either, so both are accepted.
    const int row = 32 - y;
    EXPECT_TRUE(Drawn(*image, 16, row) || Drawn(*image, 16, row - 1)) << y;
    // Half a pitch away nothing may be drawn: for y = 2 this is row 26, which is y = 6, between
    // the lines at 2 and 10.
    EXPECT_FALSE(Drawn(*image, 16, row - 4)) << "midway below " << y;
  }
  EXPECT_EQ(Pixel(*image, 16, FirstDrawnRow(*image)), 0x000000FFu);

  // A second family at 90 degrees: vertical lines at x = 4, 12, ...
  ZYNPixelImage* crossed = Preview(Lines({{2, 0, 8, 1, 1, 0x000000FF}, {-4, 90, 8, 1, 1, 0x000000FF}}));
  ASSERT_NE(crossed, nullptr);
  // At this height the horizontal family draws nothing, so a pixel found here must belong to the
  // vertical one. The offset of -4 at 90 degrees puts its first line at x = 4.
  const int midRow = 32 - 6;  // between two horizontal lines
  for (int x : {4, 12, 20, 28}) EXPECT_TRUE(Drawn(*crossed, x, midRow) || Drawn(*crossed, x - 1, midRow)) << x;
  EXPECT_FALSE(Drawn(*crossed, 8, midRow));
}

TEST_F(PatternPreview, LineTypesThicknessesAndColoursAsDrawn) {
  struct Row {
    const char* what;
    int lineType, thickness;
    std::uint32_t color;
    bool solid;
    // The number of pixel rows holding any drawn pixel; solid above means that one of them is
    // filled over all 32 columns.
    int rows;
    std::uint32_t drawn;
  } rows[] = {
      {"solid", 1, 1, 0x000000FF, true, 1, 0x000000FF},
      {"dashed", 2, 1, 0x000000FF, false, 1, 0x000000FF},
      {"line type beyond 63 drawn solid", 64, 1, 0x000000FF, true, 1, 0x000000FF},
      {"thick", 1, 3, 0x000000FF, true, 3, 0x000000FF},
      {"thickness beyond 55 drawn as 1", 1, 56, 0x000000FF, true, 1, 0x000000FF},
      {"a palette index", 1, 1, 100, true, 1, ZYNGraphicAttributeSet::PaletteColor(100)},
      {"an RGBA colour drawn with index 253", 1, 1, 0xFF0000FF, true, 1, ZYNGraphicAttributeSet::PaletteColor(253)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // With offset 16 and pitch 100 the neighbouring lines would lie at -84 and 116, outside the
    // square, so every drawn row belongs to one line.
    ZYNPixelImage* image = Preview(Lines({{16, 0, 100, r.lineType, r.thickness, r.color}}));
    ASSERT_NE(image, nullptr);
    int drawnRows = 0, solidRow = -1;
    for (int y = 0; y < 32; ++y) {
      const std::size_t count = DrawnColumns(*image, y).size();
      if (count == 0) continue;
      ++drawnRows;
      if (count == 32) solidRow = y;
      // The first drawn column is probed instead of a fixed one, since a dashed line may have a
      // gap at any given place.
      EXPECT_EQ(Pixel(*image, DrawnColumns(*image, y)[0], y), r.drawn);
    }
    EXPECT_EQ(drawnRows, r.rows);
    EXPECT_EQ(solidRow >= 0, r.solid);
  }
}

// The small preview limits the pitch to 4 to 12: 20 becomes 12, 1 becomes 4, and 6 stays. The
// panel preview takes the pitch as given, so 20 and 2 are kept.
TEST_F(PatternPreview, SmallDottingPreviewsKeepThePitchBetween4And12) {
  struct Row {
    float pitch;
    unsigned char panelSize;
    int spacing;
  } rows[] = {{20, 0, 12}, {1, 0, 4}, {6, 0, 6}, {20, 1, 20}, {2, 1, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.pitch) + (r.panelSize ? " panel" : " small"));
    ZYNDottingPattern dots(65);
    dots.pitch = r.pitch;
    dots.color = 0x000000FF;
    ZYNPixelImage* image = Preview(dots, r.panelSize);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), r.panelSize ? 144 : 32);
    EXPECT_EQ(image->GetHeight(), r.panelSize ? 108 : 32);
    // The last pixel row is y = 0, where the first row of dots lies.
    const std::vector<int> columns = DrawnColumns(*image, image->GetHeight() - 1);
    // With fewer than two columns the loop below would compare nothing and pass.
    ASSERT_GE(columns.size(), 2u);
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i] - columns[i - 1], r.spacing);
  }
  // A pitch of 10.3 stays as it is: dots at 0, 10.3, 20.6 and 30.9 (pixels
  // 0, 10, 20 and 30).
  ZYNDottingPattern fine(65);
  fine.pitch = 10.3f;
  ZYNPixelImage* image = Preview(fine);
  ASSERT_NE(image, nullptr);
  // The fraction must add up along the row: 30.9 falls in pixel 30, while a pitch cut to 10 would
  // put a fifth dot in the square... no dot may be shifted by rounding up either.
  const std::vector<int> columns = DrawnColumns(*image, 31);
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns, (std::vector<int>{0, 10, 20, 30}));
  // Staggered rows lie half a pitch aside.
  ZYNDottingPattern staggered(65);
  staggered.pitch = 8;
  staggered.staggered = 1;
  ZYNPixelImage* shifted = Preview(staggered);
  ASSERT_NE(shifted, nullptr);
  // Rows at y = 0 (the last pixel row) and y = 8 (row 32 - 8).
  const int bottom = 31, next = 32 - 8;
  // Guards the access to the first element below, which is undefined on an empty vector.
  ASSERT_FALSE(DrawnColumns(*shifted, next).empty());
  // Half of the pitch of 8 is 4.
  EXPECT_EQ(DrawnColumns(*shifted, next)[0] - DrawnColumns(*shifted, bottom)[0], 4);
}

TEST_F(PatternPreview, BuiltInPatternsPreviewByKind) {
  auto* table = new ZYNPatternTable();
  table->InitDynamicPrjRGB();
  // A colouring fills the whole preview with its colour.
  ZYNPixelImage* colour = Preview(*table->entries[72 + 25 * 4 + 5 * 1 + 2], 1);  // red 256 (0), green 64, blue 128
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->GetWidth(), 144);
  EXPECT_EQ(colour->GetHeight(), 108);
  // Two opposite corners and a point near the middle stand for the whole area. 0x004080FF is red
  // 0, green 64, blue 128, opaque.
  for (auto [x, y] : {std::pair{0, 0}, {143, 107}, {70, 50}}) EXPECT_EQ(Pixel(*colour, x, y), 0x004080FFu);
  // Two calls give two images.
  ZYNIULMBaseUI_var ui;
  {
    auto* item = new ZYNQrlPatternVisuProxy(table->entries[1], 0);
    ui = ZYNIULMBaseUI_var(static_cast<ZYNBaseUnknown*>(item));
    item->Release();
  }
  ZYNPixelImage *first = nullptr, *second = nullptr;
  EXPECT_EQ(ui->GetImage(&first), S_OK);
  EXPECT_EQ(ui->GetImage(&second), S_OK);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Equal pixels in distinct objects: each call rasterises anew and gives the caller a reference
  // to release. These two bypass Preview, so they are released by hand below.
  EXPECT_EQ(first->GetPixels(), second->GetPixels());
  EXPECT_NE(FirstDrawnRow(*first), -1);
  first->Release();
  second->Release();
  table->Release();
}

TEST_F(PatternPreview, NonePatternIsItsResourceWhateverTheSize) {
  sim::visu::SetImageFolders({ZYN_RESOURCE_DIR});
  ZYNPatternVisu none(0);
  for (unsigned char panelSize : {0, 1}) {
    ZYNPixelImage* image = Preview(none, panelSize);
    ASSERT_NE(image, nullptr);
    // The size stays 16 x 16 for both panel sizes, so the resource is handed out unscaled.
    EXPECT_EQ(image->GetWidth(), 16);
    EXPECT_EQ(image->GetHeight(), 16);
  }
  // Without the resource: no image, and the answer says so.
  sim::visu::SetImageFolders({});
  EXPECT_EQ(Preview(none, 0, E_FAIL), nullptr);
}

// Adds a motif folder of its own, named after the process id so that test processes running side
// by side do not share files.
class MotifPreview : public PatternPreview {
 protected:
  MotifPreview() : folder(std::filesystem::temp_directory_path() / ("zyn-motifs-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    sim::visu::SetMotifFolders({folder.string()});
  }
  // Runs before the base destructor, so the files go while the images are still held; the images
  // do not depend on them.
  ~MotifPreview() override { std::filesystem::remove_all(folder); }
  // The temporary stream closes at the end of the statement, so the text is complete on disk
  // before a preview reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  std::filesystem::path folder;
};

TEST_F(MotifPreview, OwnImageFileImageVectorFileOrNothing) {
  // The motif's own 2 x 2 image, drawn pixel for pixel from its lower-left
  // corner and rasterised to 32: each pixel a 16-pixel block.
  auto* own = new ZYNPixelImage(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  ZYNMotifPattern withImage(1);
  withImage.SetImage(own);
  // The test's reference is given up before the preview is made, so the pattern must hold its own.
  // Afterwards own serves as an address to compare.
  own->Release();
  ZYNPixelImage* image = Preview(withImage);
  ASSERT_NE(image, nullptr);
  // The bytes start with the top row: red and green, then blue and white. Each probe lies well
  // inside a 16-pixel block, away from the seams.
  EXPECT_EQ(Pixel(*image, 4, 4), 0xFF0000FFu);
  EXPECT_EQ(Pixel(*image, 28, 4), 0x00FF00FFu);
  EXPECT_EQ(Pixel(*image, 4, 28), 0x0000FFFFu);
  EXPECT_NE(image, own);

  // A raster file of the motif folders.
  ASSERT_TRUE(sim::visu::WritePNG(ZYNPixelImage(1, 1, {10, 20, 30, 255}), (folder / "brick.png").string()));
  ZYNMotifPattern fromFile(2);
  fromFile.fileName = ZYNUnicodeString("brick.png");
  ZYNPixelImage* raster = Preview(fromFile);
  ASSERT_NE(raster, nullptr);
  // The bytes 10, 20, 30 are 0x0A, 0x14, 0x1E; the single pixel is stretched over the preview and
  // probed at its centre.
  EXPECT_EQ(Pixel(*raster, 16, 16), 0x0A141EFFu);

  // A vector file: the diagonal of the preview.
  Write("cross.vec", "ZYNVECTOR 1\n# one diagonal\nL 0 0 1 1\n");
  ZYNMotifPattern vector(3);
  vector.fileName = ZYNUnicodeString("cross.vec");
  ZYNPixelImage* lines = Preview(vector);
  ASSERT_NE(lines, nullptr);
  EXPECT_TRUE(Drawn(*lines, 16, 15) || Drawn(*lines, 15, 16) || Drawn(*lines, 16, 16));
  // The line rises from lower left to upper right. Row 28 is near the bottom, so a diagonal drawn
  // upside down would hit this point.
  EXPECT_FALSE(Drawn(*lines, 28, 28));

  // Neither kind, corrupt, empty, missing or not a plain name: the empty bag,
  // rasterised.
  Write("notes.txt", "not an image");
  Write("broken.vec", "ZYNVECTOR 1\nL 0 0 1\n");
  Write("empty.png", "");
  for (const char* name : {"notes.txt", "broken.vec", "empty.png", "missing.png", "../brick.png"}) {
    SCOPED_TRACE(name);
    ZYNMotifPattern other(4);
    other.fileName = ZYNUnicodeString(name);
    // Preview expects S_OK here: an unusable motif file gives a blank image, unlike the missing
    // resource of the none pattern, which gives E_FAIL.
    ZYNPixelImage* blank = Preview(other);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(FirstDrawnRow(*blank), -1);
  }
}

TEST_F(PatternPreview, RefusedBagsRepsAndRasterisingGiveNoImage) {
  const ZYNHatchingPattern two = Lines({{2, 0, 8, 1, 1, 0x000000FF}, {-4, 90, 8, 1, 1, 0x000000FF}});
  ZYNColoringPattern colour(80);
  colour.color = 0x123456FF;

  // No bag: nothing drawn, E_FAIL, the hatching's own report.
  sim::visu::FailRepCreation(sim::visu::RepKind::Bag);
  EXPECT_EQ(Preview(two, 0, E_FAIL), nullptr);
  EXPECT_EQ(zyntest::CountAssertions("", "Cannot Create BagRep"), 1);
  // The refusal set above still holds for this second preview and lasts until the reset.
  EXPECT_EQ(Preview(colour, 0, E_FAIL), nullptr);
  sim::Reset();

  // The second hatch line refused: the first is still drawn.
  sim::visu::FailRepCreation(sim::visu::RepKind::Hatching, 1);
  // The argument 1 lets one hatching rep through before the refusal starts. The answer stays S_OK,
  // as a lost line does not fail the preview.
  ZYNPixelImage* half = Preview(two);
  ASSERT_NE(half, nullptr);
  EXPECT_FALSE(Drawn(*half, 4, 32 - 6));  // no vertical line
  EXPECT_TRUE(Drawn(*half, 16, 32 - 2) || Drawn(*half, 16, 32 - 3));

  // The colouring's rep refused: no image at all.
  sim::visu::FailRepCreation(sim::visu::RepKind::Coloring);
  EXPECT_EQ(Preview(colour, 0, E_FAIL), nullptr);
  sim::Reset();

  // Rasterising gives nothing: reported as a false condition.
  const int before = zyntest::FalseAssertions();
  sim::visu::FailRasterize(true);
  EXPECT_EQ(Preview(colour, 0, E_FAIL), nullptr);
  // Compared with the count taken before, because earlier steps of this test may have raised
  // assertions too.
  EXPECT_EQ(zyntest::FalseAssertions(), before + 1);
  sim::visu::FailRasterize(false);

  // A failure clears a pointer the caller had set.
  sim::visu::FailRasterize(true);
  auto* item = new ZYNQrlPatternVisuProxy(&colour, 0);
  ZYNIULMBaseUI_var ui(static_cast<ZYNBaseUnknown*>(item));
  item->Release();
  ASSERT_TRUE(ui);
  ZYNPixelImage* stale = half;  // an image of an earlier call, still owned by the test
  // GetImage may clear just the variable. The fixture still releases half at the end, so a release
  // in here would be one too many.
  EXPECT_EQ(ui->GetImage(&stale), E_FAIL);
  EXPECT_EQ(stale, nullptr);
  // Must be switched off before the vector pattern below, which expects an image.
  sim::visu::FailRasterize(false);

  // A kind no preview knows.
  ZYNPatternVisu odd(3);
  odd.kind = PatternTypeAll;
  EXPECT_EQ(Preview(odd, 0, E_FAIL), nullptr);
  // A vector pattern's description is recorded, not drawn.
  ZYNVectorPattern vector(9);
  ZYNPixelImage* blank = Preview(vector);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(FirstDrawnRow(*blank), -1);
}

// Stepping by a pitch of 0 or less does not reach the far edge, and 1e-9 would take over 30
// thousand million lines across 32 pixels. Such a family is left out, and the preview still
// succeeds.
TEST_F(PatternPreview, HatchingsThatWouldNeverEndDrawNothing) {
  for (float pitch : {-1.f, 0.f, 1e-9f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(pitch);
    ZYNPixelImage* image = Preview(Lines({{0, 45, pitch, 1, 1, 0x000000FF}}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(FirstDrawnRow(*image), -1);
  }
  ZYNPixelImage* huge = Preview(Lines({{0, 1e30f, 4, 1, 1, 0x000000FF}}));
  // For an angle of 1e30 degrees the test asks just that the call returns with an image; where the
  // lines fall is left open.
  ASSERT_NE(huge, nullptr);
}

}  // namespace
