// The classic pattern chooser: its controls, pages and filter, the cells'
// reactions to the pointer, and what its viewer shows (pixel probes).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "PatternCellFixture.h"
#include "SimDialogControls.h"
#include "SimDialogWindows.h"
#include "SimViewDrag.h"
#include "ZYN2DAnnotationTextGP.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DGeometricTextGP.h"
#include "ZYN2DManipulator.h"
#include "ZYN2DViewer.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgPushButton.h"
#include "ZYNPatternFrameChooser.h"

class ZYNPatternFrameChooserProbe {
 public:
  using Chooser = ZYNPatternFrameChooser;
  static int Page(const Chooser& c) { return c._page; }
  static int PageCount(const Chooser& c) { return c._pageCount; }
  static int IndexCount(const Chooser& c) { return c._indices.Size(); }
  static ZYNPatternCell* Cell(const Chooser& c, int slot) { return c._cells ? c._cells[slot] : nullptr; }
  static float CellWidth(const Chooser& c) { return c._cellWidth; }
  static float CellHeight(const Chooser& c) { return c._cellHeight; }
};

class ZYNPatternCellProbe {
 public:
  static ZYN2DLineRep* Side(const ZYNPatternCell& c, int i) {
    ZYN2DLineRep* sides[] = {c._bottom, c._right, c._top, c._left};
    return sides[i];
  }
  static ZYN2DCustomRep* Tooltip(const ZYNPatternCell& c) { return c._tooltip; }
  static const ZYNPatternVisu* Pattern(const ZYNPatternCell& c) { return c._pattern; }
};

namespace {

using Probe = ZYNPatternFrameChooserProbe;
using CellProbe = ZYNPatternCellProbe;
using patterntest::Pixel;

class ChooserTest : public ::testing::Test {
 protected:
  ~ChooserTest() override {
    for (ZYNPatternFrameChooser* c : choosers) c->Release();
    if (table) table->Release();
    sim::RunDelayedDestructions();
    EXPECT_EQ(sim::visu::LiveReps(), 0);
    sim::Reset();
  }
  ZYNPatternTable* BuiltIn() {
    if (!table) {
      table = new ZYNPatternTable();
      table->InitDynamicPrjRGB();
    }
    return table;
  }
  ZYNPatternFrameChooser* Make(ZYNPatternTable* t, float width = 200, float height = 150, int columns = 4, int rows = 3,
                               int interactive = 1, int labels = 1, int trueColors = 0) {
    auto* c = new ZYNPatternFrameChooser(t, nullptr, "Chooser", 0, width, height, columns, rows, interactive, labels,
                                         trueColors, 0);
    choosers.push_back(c);
    c->Build();
    return c;
  }
  template <class Control>
  static Control* Find(const ZYNPatternFrameChooser& c, const char* name) {
    return dynamic_cast<Control*>(c.FindChild(name));
  }
  static ZYN2DViewer& Viewer(const ZYNPatternFrameChooser& c) { return *Find<ZYN2DViewer>(c, "Viewer2D"); }
  static bool Sensitive(const ZYNPatternFrameChooser& c, const char* button) {
    return Find<ZYNDialog>(c, button)->GetSensitivity() != ZYNDlgDisable;
  }
  // The centre of the swatch in slot i of a 200 x 150 chooser of 4 x 3.
  static ZYNMathPoint2D Centre(int i) { return {-75.0 + 50 * (i % 4), 50.0 - 50 * (i / 4)}; }
  static std::uint32_t ShownAt(const ZYNPatternFrameChooser& c, float x, float y) {
    const ZYN2DViewer& v = Viewer(c);
    int p[2];
    v.ModelToPixel(x, y, p);
    return v.GetImage() ? Pixel(*v.GetImage(), p[0], p[1]) : 0;
  }
  static int SideColor(const ZYNPatternCell& cell, int side) {
    return CellProbe::Side(cell, side)->GetGraphicAttributeSet().GetColor();
  }
  static int SideThickness(const ZYNPatternCell& cell, int side) {
    return CellProbe::Side(cell, side)->GetGraphicAttributeSet().GetThickness();
  }
  static bool Normal(const ZYNPatternCell& cell) {
    return SideColor(cell, 0) == 240 && SideColor(cell, 1) == 240 && SideColor(cell, 2) == 248 &&
           SideColor(cell, 3) == 248 && SideThickness(cell, 0) == 1;
  }
  static bool Pressed(const ZYNPatternCell& cell) {
    return SideColor(cell, 0) == 248 && SideColor(cell, 1) == 248 && SideColor(cell, 2) == 240 &&
           SideColor(cell, 3) == 240 && SideThickness(cell, 0) == 3;
  }
  ZYNPatternTable* table = nullptr;
  std::vector<ZYNPatternFrameChooser*> choosers;
};

TEST_F(ChooserTest, BuildMakesTheControlsAndTheFirstPage) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn());
  for (const char* name : {"FilterFrame", "FilterLabel", "FilterCombo", "Viewer2D", "PushFrame", "Previous", "Next"})
    EXPECT_NE(c.FindChild(name), nullptr) << name;
  auto* combo = Find<ZYNDlgCombo>(c, "FilterCombo");
  EXPECT_EQ(combo->GetStyle(), 0x200000);
  ASSERT_EQ(combo->GetLineCount(), 6);
  const char* keys[] = {"TypeAllTypes", "TypeHatching", "TypeDotting", "TypeColoring", "TypePicture", "TypeVector"};
  for (int i = 0; i < 6; ++i) {
    ZYNUnicodeString line;
    combo->GetLine(i, line);
    EXPECT_EQ(std::string(line.ConvertToChar()), std::string("ZYNPatternFrameChooser.") + keys[i]);
  }
  ZYN2DViewer& viewer = Viewer(c);
  EXPECT_EQ(viewer.GetWidth(), 200);
  EXPECT_EQ(viewer.GetHeight(), 150);
  EXPECT_FALSE(viewer.HasIndicator());
  float window[4];
  viewer.GetWindow(window);
  EXPECT_FLOAT_EQ(window[0], -100);
  EXPECT_FLOAT_EQ(window[3], 75);
  EXPECT_EQ(viewer.GetReps().size(), 12u);
  EXPECT_EQ(c.GetCurrentNumpat(), -1);
  EXPECT_FALSE(Sensitive(c, "Previous"));
  EXPECT_TRUE(Sensitive(c, "Next"));
  EXPECT_EQ(c.GetResourceFilename(0), ZYNString("ZYNPatternFrameChooser"));
  EXPECT_EQ(c.GetResourceFilename(1), c.ZYNFrmDialog::GetResourceFilename(0));
  // A second build makes nothing more.
  const std::size_t children = c.GetChildren().size();
  c.Build();
  EXPECT_EQ(c.GetChildren().size(), children);
  EXPECT_EQ(viewer.GetReps().size(), 12u);
}

// Cells of 50 by 50, swatches of 25 by 25, the first centred at (-75, 50).
TEST_F(ChooserTest, CellsSitOnTheGridAroundTheViewersCentre) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn());
  EXPECT_FLOAT_EQ(Probe::CellWidth(c), 50);
  EXPECT_FLOAT_EQ(Probe::CellHeight(c), 50);
  for (int i : {0, 5, 11}) {
    ZYNPatternCell* cell = Probe::Cell(c, i);
    ASSERT_NE(cell, nullptr);
    auto* background = dynamic_cast<ZYN2DCustomRep*>(cell->GetBag()->GetChild(0));
    ASSERT_NE(background, nullptr);
    float xmin, xmax, ymin, ymax;
    background->GetBoundingBox().GetParameter(xmin, xmax, ymin, ymax);
    const ZYNMathPoint2D centre = Centre(i);
    EXPECT_FLOAT_EQ(xmin, static_cast<float>(centre.x - 12.5));
    EXPECT_FLOAT_EQ(xmax, static_cast<float>(centre.x + 12.5));
    EXPECT_FLOAT_EQ(ymin, static_cast<float>(centre.y - 12.5));
    EXPECT_FLOAT_EQ(ymax, static_cast<float>(centre.y + 12.5));
    // The bevel is a fifteenth of the swatch outside it.
    float a[2], b[2];
    CellProbe::Side(*cell, 0)->GetPoints(a, b);
    EXPECT_NEAR(a[1], centre.y - 12.5 - 25.0 / 15, 1e-4);
    EXPECT_NEAR(std::min(a[0], b[0]), centre.x - 12.5 - 25.0 / 15, 1e-4);
  }
  // What the viewer shows: the none pattern's plain grey swatch, the copper
  // hatching's black lines on grey, the dark bevel under it, and the viewer's
  // background between cells.
  const std::uint32_t grey = ZYNGraphicAttributeSet::PaletteColor(248);
  EXPECT_EQ(ShownAt(c, -75, 50), grey);
  EXPECT_EQ(ShownAt(c, -75, 50 - 12.5f - 25.f / 15), ZYNGraphicAttributeSet::PaletteColor(240));
  EXPECT_EQ(ShownAt(c, -50, 25), 0x000000FFu);  // between the cells
  int black = 0, greys = 0;
  for (float x = -35; x <= -15; x += 1)
    for (float y = 40; y <= 60; y += 1) {
      const std::uint32_t p = ShownAt(c, x, y);
      black += p == 0x000000FFu;
      greys += p == grey;
    }
  EXPECT_GT(black, 20);
  EXPECT_GT(greys, 200);
}

TEST_F(ChooserTest, PagesOfTheFiltersAndTheButtons) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn());
  EXPECT_EQ(Probe::IndexCount(c), 197);
  EXPECT_EQ(Probe::PageCount(c), 17);
  auto* next = Find<ZYNDlgPushButton>(c, "Next");
  auto* previous = Find<ZYNDlgPushButton>(c, "Previous");
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(sim::dialog::Push(next)) << i;
  EXPECT_EQ(Probe::Page(c), 16);
  EXPECT_EQ(Viewer(c).GetReps().size(), 5u);
  EXPECT_FALSE(Sensitive(c, "Next"));
  EXPECT_TRUE(Sensitive(c, "Previous"));
  // The last cells are the last colourings.
  EXPECT_EQ(CellProbe::Pattern(*Probe::Cell(c, 4))->number, 196);
  EXPECT_EQ(Probe::Cell(c, 5), nullptr);
  EXPECT_FALSE(sim::dialog::Push(next));
  ASSERT_TRUE(sim::dialog::Push(previous));
  EXPECT_EQ(Probe::Page(c), 15);

  struct Case {
    int line, indices, pages;
  };
  for (const Case& f :
       {Case{3, 126, 11}, Case{1, 70, 6}, Case{2, 3, 1}, Case{4, 1, 1}, Case{5, 1, 1}, Case{0, 197, 17}}) {
    SCOPED_TRACE(f.line);
    ASSERT_TRUE(sim::dialog::SelectLine(Find<ZYNDlgCombo>(c, "FilterCombo"), f.line));
    EXPECT_EQ(Probe::IndexCount(c), f.indices);
    EXPECT_EQ(Probe::PageCount(c), f.pages);
    EXPECT_EQ(Probe::Page(c), 0);
    EXPECT_FALSE(Sensitive(c, "Previous"));
    EXPECT_EQ(Sensitive(c, "Next"), f.pages > 1);
  }
}

TEST_F(ChooserTest, ActivatingCellsChoosesAndUnchoosesTheirPattern) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn());
  ZYN2DViewer& viewer = Viewer(c);
  ZYNPatternCell& none = *Probe::Cell(c, 0);
  ZYNPatternCell& copper = *Probe::Cell(c, 1);
  EXPECT_TRUE(Normal(none));
  ASSERT_NE(sim::visu::Pick(viewer, Centre(0)), nullptr);
  EXPECT_EQ(c.GetCurrentNumpat(), 0);
  EXPECT_TRUE(Pressed(none));
  // The pressed bevel shows: light below the swatch.
  EXPECT_EQ(ShownAt(c, -75, 50 - 12.5f - 25.f / 15), ZYNGraphicAttributeSet::PaletteColor(248));
  ASSERT_NE(sim::visu::Pick(viewer, Centre(1)), nullptr);
  EXPECT_EQ(c.GetCurrentNumpat(), 1);
  EXPECT_TRUE(Normal(none));
  EXPECT_TRUE(Pressed(copper));
  ASSERT_NE(sim::visu::Pick(viewer, Centre(1)), nullptr);
  EXPECT_EQ(c.GetCurrentNumpat(), -1);
  EXPECT_TRUE(Normal(copper));
  // Between cells nothing is picked.
  EXPECT_EQ(sim::visu::Pick(viewer, {-50, 25}), nullptr);
  // A filter change clears the choice.
  sim::visu::Pick(viewer, Centre(3));
  EXPECT_EQ(c.GetCurrentNumpat(), 3);
  ASSERT_TRUE(sim::dialog::SelectLine(Find<ZYNDlgCombo>(c, "FilterCombo"), 3));
  EXPECT_EQ(c.GetCurrentNumpat(), -1);
  EXPECT_EQ(CellProbe::Pattern(*Probe::Cell(c, 1))->number, 72);
}

// A chooser that is not interactive makes no manipulators.
TEST_F(ChooserTest, CellsOfAPassiveChooserDoNotReact) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn(), 200, 150, 4, 3, 0);
  EXPECT_EQ(sim::visu::Pick(Viewer(c), Centre(0)), nullptr);
  EXPECT_EQ(c.GetCurrentNumpat(), -1);
}

TEST_F(ChooserTest, TheTooltipComesAndGoesWithThePointer) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn());
  ZYN2DViewer& viewer = Viewer(c);
  ZYNPatternCell& cell = *Probe::Cell(c, 5);
  const int before = cell.GetBag()->GetChildrenCount();
  ASSERT_EQ(sim::visu::Hover(viewer, Centre(5)), sim::visu::ManipulatorAt(viewer, Centre(5)));
  ZYN2DCustomRep* tooltip = CellProbe::Tooltip(cell);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(cell.GetBag()->GetChildrenCount(), before + 1);
  ASSERT_EQ(tooltip->GetGPCount(), 3);
  EXPECT_EQ(tooltip->GetGPAttributes(0).GetColor(), 244);
  EXPECT_EQ(tooltip->GetGPAttributes(2).GetColor(), 249);
  // The copper's name, from the catalog, centred over the swatch: its box is
  // drawn in the tooltip's grey at the text's anchor.
  EXPECT_EQ(ShownAt(c, static_cast<float>(Centre(5).x), static_cast<float>(Centre(5).y - 12.5 + 0.4 * 25 + 2)),
            ZYNGraphicAttributeSet::PaletteColor(244));
  // Moving within the cell keeps the one tooltip.
  sim::visu::Hover(viewer, {Centre(5).x + 3, Centre(5).y});
  EXPECT_EQ(CellProbe::Tooltip(cell), tooltip);
  sim::visu::Hover(viewer, Centre(6));
  EXPECT_EQ(CellProbe::Tooltip(cell), nullptr);
  EXPECT_EQ(cell.GetBag()->GetChildrenCount(), before);
  EXPECT_NE(CellProbe::Tooltip(*Probe::Cell(c, 6)), nullptr);
}

// The none pattern's tooltip and label, by the catalog and by "NONE".
TEST_F(ChooserTest, TooltipTextsByNumberNameAndKind) {
  ZYNPatternTable* t = new ZYNPatternTable();
  t->count = 4;
  t->entries = new ZYNPatternVisu*[4];
  t->entries[0] = new ZYNPatternVisu(0);
  t->entries[1] = new ZYNDottingPattern(1);
  t->entries[2] = new ZYNColoringPattern(2);
  t->entries[2]->name = "Sand";
  t->entries[3] = new ZYNVectorPattern(3);
  ZYNPatternFrameChooser& c = *Make(t);
  t->Release();  // the chooser holds its own reference
  const char* texts[] = {"ZYNPatternTable.None", "ZYNPatternTable.Dotting", "Sand", "Type None"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    sim::visu::Hover(Viewer(c), Centre(i));
    ZYN2DCustomRep* tooltip = CellProbe::Tooltip(*Probe::Cell(c, i));
    ASSERT_NE(tooltip, nullptr);
    auto* text = dynamic_cast<const ZYN2DGeometricTextGP*>(tooltip->GetGP(2));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->GetText().ConvertToChar()), texts[i]);
  }
  // Labels: "NONE" for the none pattern, the name when there is one.
  auto label = [&](int i) -> std::string {
    for (const ZYN2DRep* rep : Probe::Cell(c, i)->GetBag()->GetChildren())
      if (const auto* custom = dynamic_cast<const ZYN2DCustomRep*>(rep))
        if (const auto* gp = dynamic_cast<const ZYN2DAnnotationTextGP*>(custom->GetGP(0)))
          return gp->GetText().ConvertToChar();
    return "(none)";
  };
  EXPECT_EQ(label(0), "NONE");
  EXPECT_EQ(label(1), "(none)");
  EXPECT_EQ(label(2), "Sand");
}

// A pattern numbered outside the page's index list (a table filled by hand)
// is a previous choice no cell of the page shows: it is skipped.
TEST_F(ChooserTest, APreviousChoiceOffThePageIsSkipped) {
  ZYNPatternTable* t = new ZYNPatternTable();
  t->count = 3;
  t->entries = new ZYNPatternVisu*[3];
  t->entries[0] = new ZYNPatternVisu(0);
  t->entries[1] = new ZYNColoringPattern(500);
  t->entries[2] = new ZYNColoringPattern(2);
  ZYNPatternFrameChooser& c = *Make(t);
  t->Release();
  sim::visu::Pick(Viewer(c), Centre(1));
  EXPECT_EQ(c.GetCurrentNumpat(), 500);
  sim::visu::Pick(Viewer(c), Centre(2));
  EXPECT_EQ(c.GetCurrentNumpat(), 2);
  EXPECT_TRUE(Pressed(*Probe::Cell(c, 2)));
  EXPECT_TRUE(Pressed(*Probe::Cell(c, 1)));  // no cell of the page was found for 500
}

TEST_F(ChooserTest, WithoutATableTheViewerIsEmptyAndNoPageIsOffered) {
  ZYNPatternFrameChooser& c = *Make(nullptr);
  EXPECT_TRUE(Viewer(c).GetReps().empty());
  EXPECT_FALSE(Sensitive(c, "Previous"));
  EXPECT_FALSE(Sensitive(c, "Next"));
  EXPECT_FALSE(sim::dialog::Push(Find<ZYNDlgPushButton>(c, "Next")));
  EXPECT_TRUE(sim::dialog::SelectLine(Find<ZYNDlgCombo>(c, "FilterCombo"), 2));
  c.TracePage(3);
  EXPECT_TRUE(Viewer(c).GetReps().empty());
  EXPECT_EQ(c.GetCurrentNumpat(), -1);
}

TEST_F(ChooserTest, ASinglePageOffersNeitherButton) {
  ZYNPatternFrameChooser& c = *Make(BuiltIn(), 400, 400, 20, 10);
  EXPECT_EQ(Probe::PageCount(c), 1);
  EXPECT_FALSE(Sensitive(c, "Previous"));
  EXPECT_FALSE(Sensitive(c, "Next"));
  // A page asked for outside the filter shows its nearest one.
  c.TracePage(-4);
  EXPECT_EQ(Probe::Page(c), 0);
  c.TracePage(7);
  EXPECT_EQ(Probe::Page(c), 0);
  EXPECT_EQ(Viewer(c).GetReps().size(), 197u);
}

// Grids below one cell and sizes not finite make a usable, empty-sized
// chooser; nothing reads out of range.
TEST_F(ChooserTest, DegenerateGridsAndSizes) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  ZYNPatternFrameChooser& one = *Make(BuiltIn(), 100, 100, 0, -3);
  EXPECT_EQ(Probe::PageCount(one), 197);
  EXPECT_EQ(Viewer(one).GetReps().size(), 1u);
  for (auto [w, h] : {std::pair{nan, 100.f}, std::pair{inf, inf}, std::pair{-50.f, 20.f}}) {
    ZYNPatternFrameChooser& c = *Make(BuiltIn(), w, h, 4, 3);
    EXPECT_EQ(Viewer(c).GetImage(), nullptr);
    EXPECT_EQ(Probe::PageCount(c), 17);
  }
}

// The table and the cells: a table released by its maker stays alive with
// the chooser; cells of a dead chooser never call back into it.
TEST_F(ChooserTest, LifetimesOfTableCellsAndChooser) {
  ZYNPatternTable* t = new ZYNPatternTable();
  t->InitDynamicPrjRGB();
  auto* c = new ZYNPatternFrameChooser(t, nullptr, "Chooser", 0, 200, 150, 4, 3, 1, 1, 0, 0);
  t->Release();
  c->Build();
  ZYN2DViewer* viewer = &Viewer(*c);
  ASSERT_TRUE(sim::dialog::Push(Find<ZYNDlgPushButton>(*c, "Next")));
  ZYN2DManipulator* manipulator = sim::visu::ManipulatorAt(*viewer, Centre(0));
  ASSERT_NE(manipulator, nullptr);
  // The previous page's cells wait for their destruction; they are gone from
  // the viewer.
  ASSERT_TRUE(sim::dialog::Push(Find<ZYNDlgPushButton>(*c, "Previous")));
  EXPECT_NE(sim::visu::ManipulatorAt(*viewer, Centre(0)), manipulator);
  sim::visu::Hover(*viewer, Centre(0));
  c->Release();
  sim::RunDelayedDestructions();
  sim::RunDelayedDestructions();
}

TEST_F(ChooserTest, AddPatternViewerDrawsOneSwatchIntoTheTarget) {
  ZYN2DBagRep* target = ZYN2DBagRep::CreateRep();
  ZYNPatternTable* t = BuiltIn();
  ZYNPatternFrameChooser::AddPatternViewer(target, t->entries[68], {0, 0}, {16, 16}, 1);
  ASSERT_EQ(target->GetChildrenCount(), 1);
  auto* swatch = dynamic_cast<ZYN2DBagRep*>(target->GetChild(0));
  ASSERT_NE(swatch, nullptr);
  // Background and the vertical red lines at x = 15 - 8 = 7 and 15.
  const std::vector<patterntest::Segment> lines = patterntest::Lines(*swatch);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].x1, 7);
  EXPECT_FLOAT_EQ(lines[1].x1, 15);
  EXPECT_EQ(swatch->GetChild(1)->GetGraphicAttributeSet().GetColorRGBA(), 0xFF0000FFu);
  ZYNPixelImage* image = ZYNPrint2DRepImage(target).Rasterize(16);
  ASSERT_NE(image, nullptr);
  // A line on a pixel edge takes one of the two columns beside it.
  EXPECT_TRUE(Pixel(*image, 6, 8) == 0xFF0000FFu || Pixel(*image, 7, 8) == 0xFF0000FFu);
  EXPECT_EQ(Pixel(*image, 3, 8), ZYNGraphicAttributeSet::PaletteColor(248));
  image->Release();
  // No target: the swatch is not kept. No bag: reported, nothing drawn.
  ZYNPatternFrameChooser::AddPatternViewer(nullptr, t->entries[68], {0, 0}, {16, 16}, 1);
  sim::visu::FailRepCreation(sim::visu::RepKind::Bag);
  ZYNPatternFrameChooser::AddPatternViewer(target, t->entries[1], {0, 0}, {16, 16}, 1);
  EXPECT_EQ(target->GetChildrenCount(), 1);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  target->Destroy();
}

// A cell whose frame cannot be made is reported and left without a bag; the
// chooser goes on with the next.
TEST_F(ChooserTest, ACellWhoseFrameCannotBeMadeHasNoBag) {
  sim::visu::FailRepCreation(sim::visu::RepKind::Line, 6);  // the second cell's third side fails
  ZYNPatternFrameChooser& c = *Make(BuiltIn(), 200, 150, 2, 1);
  EXPECT_NE(Probe::Cell(c, 0)->GetBag(), nullptr);
  EXPECT_EQ(Probe::Cell(c, 1)->GetBag(), nullptr);
  EXPECT_EQ(Viewer(c).GetReps().size(), 1u);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

}  // namespace
