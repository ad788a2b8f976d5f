// Catalog previews of texts, tables and annotation labels, checked by pixel
// probes: the sheet colour, the blue frame of linked templates, the drawing's
// size and centring, the leader mark and what a failure leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "PLMEQrlAnnotCatalogPreview.h"
#include "PLMICatalogPreview.h"
#include "SimAnnotationSets.h"
#include "SimAnnotations.h"
#include "SimCatalogPreview.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimGraphics.h"
#include "SimReps.h"
#include "SimReset.h"
#include "SimSheetBackground.h"
#include "SimViewGeometry.h"
#include "SimVisu.h"
#include "ZYNPixelImage.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Rgba = std::array<int, 4>;

Rgba At(const ZYNPixelImage& image, int x, int y) {
  const auto& p = image.GetPixels();
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.GetWidth()) + x) * 4;
  return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// The smallest box holding every pixel that differs from `background`:
// {xmin, ymin, xmax, ymax}, or all -1 when none does. A border of that many
// pixels is left out.
std::array<int, 4> Extent(const ZYNPixelImage& image, const Rgba& background, int border = 0) {
  std::array<int, 4> box = {-1, -1, -1, -1};
  for (int y = border; y < image.GetHeight() - border; ++y)
    for (int x = border; x < image.GetWidth() - border; ++x) {
      if (At(image, x, y) == background) continue;
      if (box[0] < 0) box = {x, y, x, y};
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
  return box;
}

const Rgba kBlue = {0, 0, 255, 255};
const Rgba kWhite = {255, 255, 255, 255};
const Rgba kBlack = {0, 0, 0, 255};
const Rgba kLeaderRed = {200, 0, 0, 255};
// The sheet colour (0.2, 0.4, 0.6) as bytes.
const Rgba kSheet = {51, 102, 153, 255};

// Helpers are public: the failure table's set-ups call them.
class CatalogPreview : public ::testing::Test {
 public:
  CatalogPreview() {
    sim::visu::SetImageFolders({ZYN_RESOURCE_DIR});
    drawing = sim::drafting::NewDrawing();
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front view");
    sim::drafting::SetSheetBackground(*sheet, 0.2f, 0.4f, 0.6f);
  }
  ~CatalogPreview() override {
    if (image) image->Release();
    objects.clear();
    EXPECT_EQ(sim::visu::LiveReps(), 0);
    EXPECT_EQ(sim::visu::AttachedViewpoints(), 0);
    sim::Reset();
  }

  // An annotation in the view, drawn as a box of that size with its
  // diagonals, with `leaders` leaders.
  Object* Annotation(const std::string& lateType, float w, float h, int leaders = 0) {
    objects.push_back(Object::Make(lateType));
    Object* a = objects.back().get();
    a->Add<sim::drafting::EltInViewFacet>()->view = view;
    auto* visu = a->Add<sim::drafting::GeoVisuFacet>();
    visu->AddBox(0, 0, w, h);
    visu->lines.push_back({0, 0, w, h});
    visu->lines.push_back({0, h, w, 0});
    auto* withLeader = a->Add<sim::drafting::EltWithLeaderFacet>();
    for (int i = 0; i < leaders; ++i) {
      objects.push_back(Object::Make("DrwLeader"));
      withLeader->leaders.emplace_back(objects.back().get());
    }
    return a;
  }
  sim::drafting::GeoVisuFacet& Visu(Object* a) { return *a->Get<sim::drafting::GeoVisuFacet>(); }
  // A table whose cell holds a text template, linked or not.
  Object* Table(unsigned char linked, int leaders = 0) {
    Object* table = Annotation("DrwTable", 60, 30, leaders);
    auto* facet = table->Add<sim::drafting::TableFacet>();
    facet->rows = facet->columns = 1;
    objects.push_back(Object::Make("DrwText"));
    objects.back()->Add<sim::drafting::TextTemplateFacet>()->linked = linked;
    facet->SetCell(1, 1, objects.back().get());
    return table;
  }

  HRESULT Preview(ZYNBaseUnknown* annotation, float w, float h) {
    if (image) std::exchange(image, nullptr)->Release();
    PLMICatalogPreview_var preview(annotation);
    EXPECT_TRUE(preview);
    if (!preview) return E_NOINTERFACE;
    return preview->GetPreview(w, h, &image);
  }
  static std::string Logged() { return ::testing::PrintToString(zyntest::Assertions()); }

  Ref<Object> drawing;
  Object* sheet = nullptr;
  Object* view = nullptr;
  std::vector<Ref<Object>> objects;
  ZYNPixelImage* image = nullptr;
};

TEST_F(CatalogPreview, AnsweredForTextsTablesAndLabelsOnly) {
  for (const char* type : {"DrwText", "DrwTable", "DrwAnnLabel"}) {
    Ref<Object> o = Object::Make(type);
    EXPECT_TRUE(PLMICatalogPreview_var(static_cast<ZYNBaseUnknown*>(o.get()))) << type;
  }
  Ref<Object> dimension = Object::Make("DrwDimension");
  EXPECT_FALSE(PLMICatalogPreview_var(static_cast<ZYNBaseUnknown*>(dimension.get())));
  // The factory makes the extension through the platform's adapter maker.
  ZYNBaseUnknown* made = CreateBOAPLMICatalogPreviewPLMEQrlAnnotCatalogPreview();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsAKindOf("PLMECatalogPreviewAdapter"));
  EXPECT_STREQ(made->IsA(), "PLMEQrlAnnotCatalogPreview");
  made->Release();
}

// The drawing is centred within the box left by the frame and a pixel on
// each side, rasterised at the larger side less one or, when that overflows
// the box, at the smaller side less one.
TEST_F(CatalogPreview, PlainTextIsCentredOnTheSheetColour) {
  struct Case {
    float w, h;                   // the text's box in model units
    int drawnWidth, drawnHeight;  // the drawing's pixels
  } cases[] = {
      {40, 20, 97, 49},  // 97 wide fits the 98 by 78 box
      {30, 30, 77, 77},  // 97 by 97 does not: the second try
      {10, 40, 19, 77},  // tall: 97 high overflows, 77 fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    ASSERT_EQ(Preview(Annotation("DrwText", c.w, c.h), 100, 80), S_OK);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetWidth(), 100);
    ASSERT_EQ(image->GetHeight(), 80);
    EXPECT_EQ(At(*image, 0, 0), kSheet);
    EXPECT_EQ(At(*image, 99, 79), kSheet);
    // Drawn inside the centred rectangle, and spanning most of it.
    const int x0 = (100 - c.drawnWidth) / 2, y0 = (80 - c.drawnHeight) / 2;
    const auto box = Extent(*image, kSheet);
    EXPECT_GE(box[0], x0);
    EXPECT_GE(box[1], y0);
    EXPECT_LT(box[2], x0 + c.drawnWidth);
    EXPECT_LT(box[3], y0 + c.drawnHeight);
    EXPECT_GE(box[2] - box[0] + 3, c.drawnWidth);
    EXPECT_GE(box[3] - box[1] + 3, c.drawnHeight);
    // The diagonals cross, in black, at the centre of the drawing.
    const int cx = x0 + c.drawnWidth / 2, cy = y0 + c.drawnHeight / 2;
    bool crossed = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) crossed = crossed || At(*image, cx + dx, cy + dy) == kBlack;
    EXPECT_TRUE(crossed);
  }
  EXPECT_TRUE(zyntest::Assertions().empty()) << Logged();
}

TEST_F(CatalogPreview, LinkedTemplateGetsABlueFrame) {
  ASSERT_EQ(Preview(Table(1), 100, 80), S_OK);
  ASSERT_NE(image, nullptr);
  for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {99, 79}, {98, 40}, {50, 0}}) EXPECT_EQ(At(*image, x, y), kBlue);
  EXPECT_EQ(At(*image, 2, 2), kSheet);
  EXPECT_EQ(At(*image, 97, 77), kSheet);
  // 60 by 30 within 94 by 74: rasterised at 93, 93 by 47, centred.
  const auto box = Extent(*image, kSheet, 2);
  EXPECT_GE(box[0], 3);
  EXPECT_GE(box[1], 16);
  EXPECT_LE(box[2], 95);
  EXPECT_LE(box[3], 63);
  EXPECT_GE(box[2] - box[0], 90);

  // An unlinked template: no frame.
  ASSERT_EQ(Preview(Table(0), 100, 80), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kSheet);
  EXPECT_EQ(At(*image, 1, 1), kSheet);
  EXPECT_TRUE(zyntest::Assertions().empty()) << Logged();
}

TEST_F(CatalogPreview, SizesAreTruncated) {
  ASSERT_EQ(Preview(Annotation("DrwText", 40, 20), 64.9f, 48.2f), S_OK);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 64);
  EXPECT_EQ(image->GetHeight(), 48);
}

// The leader mark goes in the corner (inside the frame), blended: its
// transparent pixels keep what is under them. The leaders themselves are not
// drawn: the drawing is as large as without them.
TEST_F(CatalogPreview, LeadersAreMarkedNotDrawn) {
  ASSERT_EQ(Preview(Annotation("DrwText", 40, 20, 0), 100, 80), S_OK);
  const auto without = Extent(*image, kSheet, 8);

  Object* text = Annotation("DrwText", 40, 20, 2);
  Visu(text).leaderLines.push_back({40, 20, 400, 200});
  ASSERT_EQ(Preview(text, 100, 80), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kLeaderRed);
  EXPECT_EQ(At(*image, 3, 0), kLeaderRed);
  EXPECT_EQ(At(*image, 5, 0), kSheet);  // transparent in the mark
  EXPECT_EQ(At(*image, 7, 7), kLeaderRed);
  EXPECT_EQ(Extent(*image, kSheet, 8), without);
  // The built representation and the two bags were each destroyed once.
  EXPECT_EQ(sim::visu::LiveReps(), 0);

  ASSERT_EQ(Preview(Table(1, 1), 100, 80), S_OK);
  EXPECT_EQ(At(*image, 1, 1), kBlue);
  EXPECT_EQ(At(*image, 2, 2), kLeaderRed);
  EXPECT_EQ(At(*image, 7, 2), kSheet);
  EXPECT_TRUE(zyntest::Assertions().empty()) << Logged();
}

TEST_F(CatalogPreview, SheetColourFallsBackToWhiteAndIsClamped) {
  // A view without a sheet: white, no report.
  Object* loose = sim::drafting::AddView(*sheet, "Loose view");
  loose->Get<sim::drafting::ViewFacet>()->sheet = nullptr;
  Object* text = Annotation("DrwText", 40, 20);
  text->Get<sim::drafting::EltInViewFacet>()->view = loose;
  ASSERT_EQ(Preview(text, 50, 40), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kWhite);
  EXPECT_TRUE(zyntest::Assertions().empty()) << Logged();

  // No element-in-view interface: white, reported each time it is asked.
  text->Remove(IID_ZYNIDrwEltInView);
  ASSERT_EQ(Preview(text, 50, 40), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kWhite);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);  // the preview and the printer
  sim::Journal::Clear();

  // A sheet without a background: the service fails, reported.
  Object* bare = sim::drafting::AddSheet(*drawing, "Sheet.2");
  Object* other = sim::drafting::AddView(*bare, "View");
  Object* t2 = Annotation("DrwText", 40, 20);
  t2->Get<sim::drafting::EltInViewFacet>()->view = other;
  ASSERT_EQ(Preview(t2, 50, 40), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kWhite);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);  // the preview and the printer
  sim::Journal::Clear();

  // Out of range and NaN components are clamped.
  sim::drafting::SetSheetBackground(*sheet, std::numeric_limits<float>::quiet_NaN(), 2.f, -1.f);
  ASSERT_EQ(Preview(Annotation("DrwText", 40, 20), 50, 40), S_OK);
  EXPECT_EQ(At(*image, 0, 0), (Rgba{0, 255, 0, 255}));
}

TEST_F(CatalogPreview, BadSizesGiveNoImage) {
  Object* text = Annotation("DrwText", 40, 20);
  PLMICatalogPreview_var preview(static_cast<ZYNBaseUnknown*>(text));
  ASSERT_TRUE(preview);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (auto [w, h] :
       {std::pair{nan, 10.f}, {10.f, inf}, {0.f, 10.f}, {10.f, 0.5f}, {-5.f, 10.f}, {1e9f, 10.f}, {10.f, 20000.f}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ZYNPixelImage* out = reinterpret_cast<ZYNPixelImage*>(this);  // cleared by the call
    EXPECT_EQ(preview->GetPreview(w, h, &out), E_UNEXPECTED);
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(preview->GetPreview(10, 10, nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// A failure after the image was made hands out what was composed so far.
TEST_F(CatalogPreview, FailuresKeepThePictureComposedSoFar) {
  // No room for the drawing.
  EXPECT_EQ(Preview(Annotation("DrwText", 40, 20), 2, 2), E_UNEXPECTED);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_EQ(At(*image, 1, 1), kSheet);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  sim::Journal::Clear();

  // Framed, too small for a field inside: the blue only.
  EXPECT_EQ(Preview(Table(1), 4, 4), E_UNEXPECTED);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(At(*image, 2, 2), kBlue);

  // No leader interface: the drawing is there, the call fails.
  Object* noLeader = Annotation("DrwText", 40, 20);
  noLeader->Remove(IID_ZYNIDrwEltWithLeader);
  sim::Journal::Clear();
  EXPECT_EQ(Preview(noLeader, 100, 80), E_UNEXPECTED);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(Extent(*image, kSheet)[0], -1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  // Leaders but no mark to be found.
  sim::visu::SetImageFolders({});
  EXPECT_EQ(Preview(Annotation("DrwText", 40, 20, 1), 100, 80), E_UNEXPECTED);
  EXPECT_EQ(At(*image, 0, 0), kSheet);
  sim::visu::SetImageFolders({ZYN_RESOURCE_DIR});

  // Nothing to draw: no visualisation, no representation, a flat one, a
  // failing split, a failing rasteriser (both tries).
  struct Case {
    const char* name;
    void (*set)(CatalogPreview&, Object*);
  } cases[] = {
      {"no visualisation", [](CatalogPreview&, Object* a) { a->Remove(IID_ZYNI2DGeoVisu); }},
      {"no representation", [](CatalogPreview& t, Object* a) { t.Visu(a).noRep = true; }},
      {"flat",
       [](CatalogPreview& t, Object* a) {
         t.Visu(a).lines = {{0, 0, 50, 0}};
       }},
      {"split fails", [](CatalogPreview&, Object*) { sim::drafting::FailSplitRep(true); }},
      {"rasteriser fails", [](CatalogPreview&, Object*) { sim::visu::FailRasterize(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* text = Annotation("DrwText", 40, 20);
    c.set(*this, text);
    EXPECT_EQ(Preview(text, 100, 80), E_UNEXPECTED);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Extent(*image, kSheet)[0], -1);  // the plain background
    EXPECT_EQ(sim::visu::LiveReps(), 0);
    sim::drafting::FailSplitRep(false);
    sim::visu::FailRasterize(false);
  }
}

// A 2D symbol is drawn through a viewpoint it is attached to for the call.
TEST_F(CatalogPreview, SymbolsAreDrawnThroughAViewpoint) {
  Object* label = Annotation("DrwAnnLabel", 40, 20);
  label->Add<sim::drafting::Symbol2DFacet>();
  label->Add<sim::drafting::AnnotationSetFacet>();
  ASSERT_EQ(Preview(label, 100, 80), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kSheet);
  const auto box = Extent(*image, kSheet);
  EXPECT_GE(box[2] - box[0], 90);
  EXPECT_EQ(sim::visu::AttachedViewpoints(), 0);
  EXPECT_TRUE(zyntest::Assertions().empty()) << Logged();

  // Without a sheet colour a symbol prints on black, reported.
  label->Remove(IID_ZYNIDrwEltInView);
  sim::Journal::Clear();
  ASSERT_EQ(Preview(label, 100, 80), S_OK);
  EXPECT_EQ(At(*image, 0, 0), kWhite);    // the preview's own background
  EXPECT_EQ(At(*image, 50, 30), kBlack);  // inside the drawing, on black
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Fail to retrieve background color"), 1);

  sim::visu::FailAttach(true);
  EXPECT_EQ(Preview(label, 100, 80), E_UNEXPECTED);
  sim::visu::FailAttach(false);
  sim::visu::FailDetach(true);
  EXPECT_EQ(Preview(label, 100, 80), E_UNEXPECTED);
  sim::visu::FailDetach(false);
  EXPECT_EQ(sim::visu::AttachedViewpoints(), 1);
  // The drawing is dropped with the failure: the background stays.
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(At(*image, 50, 30), kWhite);
  sim::Reset();  // ends the attachment the failed detach left
}

}  // namespace
