// Fly-out items: the symbol item's form and image, tooltips, frame suffixes,
// image labels, pattern items and their introspection records.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimFonts.h"
#include "SimIntrospection.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "SimPixelImages.h"
#include "SimReset.h"
#include "ZYNBoxingOfZYNString.h"
#include "ZYNBoxingOfZYNVidColor.h"
#include "ZYNBoxingOfdouble.h"
#include "ZYNDictionary.h"
#include "ZYNISYPIntrospectable.h"
#include "ZYNPatternVisu.h"
#include "ZYNPixelImage.h"
#include "ZYNQrlFlyoutDataItemEngSymb.h"
#include "ZYNQrlFlyoutDataItemFrame.h"
#include "ZYNQrlFlyoutDataItemImage.h"
#include "ZYNQrlFlyoutDataItemPatternVisu.h"
#include "ZYNQrlPatternVisuProxy.h"
#include "ZYNSYPMetaClassBuilder.h"
#include "ZynTest.h"

namespace {

// The item's constructor receives a bare pointer without a size, and the tests expect a 22 x 22
// image from it. A smaller buffer would be read past its end.
constexpr int kSide = 22;
// A 22 x 22 symbol in raw RGB: white ground, a black cross through (11, 11).
std::vector<unsigned char> SymbolPixels() {
  // Three bytes per pixel give 22 * 22 * 3 = 1452 bytes, all 255 for white.
  std::vector<unsigned char> p(kSide * kSide * 3, 255);
  // Each step blackens one pixel of row 11 and one of column 11. For i = 3 these are pixels 11 *
  // 22 + 3 = 245 and 3 * 22 + 11 = 77, whose bytes start at 735 and 231. At i = 11 both are the
  // crossing point.
  for (int i = 0; i < kSide; ++i)
    for (int at : {11 * kSide + i, i * kSide + 11}) p[at * 3] = p[at * 3 + 1] = p[at * 3 + 2] = 0;
  return p;
}
// RGBA of a format-3 image.
std::uint32_t Pixel(const ZYNPixelImage& image, int x, int y) {
  // Packs one pixel as 0xRRGGBBAA, so tests can compare colour and alpha in one number. Pixels
  // take four bytes, row by row: (1, 0) starts at byte 4. The first byte is widened before the
  // shift, as 255 << 24 does not fit a signed int, and at() throws on a coordinate beyond the
  // data.
  const auto& p = image.GetPixels();
  const std::size_t i = (static_cast<std::size_t>(y) * image.GetWidth() + x) * 4;
  return static_cast<std::uint32_t>(p.at(i)) << 24 | p.at(i + 1) << 16 | p.at(i + 2) << 8 | p.at(i + 3);
}

class Flyout : public ::testing::Test {
 protected:
  Flyout() {
    // The simulated fonts, messages and failures are shared by the whole process, so they are
    // reset before each test and again in the destructor.
    sim::Reset();
    // "Sym" draws two symbol glyphs only; "Text" draws everything else.
    sim::fonts::AddFont({"SYM", 1, 7, "\xE2\x8C\x80\xE2\x8F\xA5", "Symbol Font", "f", "r"});
    sim::fonts::AddFont({"TXT", 1, 3, "", "Text Font", "f", "r"});
    // This font is found by name but draws nothing. It brings an item into the image form without
    // any report of its own, so tests can count the reports of the image code alone.
    sim::fonts::AddFont({"DEAD", 0, 9, "", "Dead Font", "f", "r"});
  }
  ~Flyout() override { sim::Reset(); }
  template <class T>
  static sim::Ref<T> Make(T* p) {
    // Adopt takes over the reference that the new object starts with; adding another one would
    // leak the item.
    return sim::Ref<T>::Adopt(p);
  }
};

// The item picks its form once, in the constructor: a symbol if some font can draw the character,
// an image otherwise. The rows cover both outcomes and show that an unknown font name is reported,
// while a known font that draws nothing is not.
TEST_F(Flyout, SymbolFormFollowsTheFontThatResolves) {
  struct Case {
    const char* font;
    const char* character;
    const char* resolved;  // "" : image form
    int pointerReports;
  } cases[] = {
      {"SYM", "\xE2\x8C\x80", "Symbol Font", 0},  // the named font has the glyph
      {"TXT", "\xE2\x8C\x80", "Text Font", 0},    // the named font has every glyph
      {"SYM", "A", "Text Font", 0},               // drawn by the first font that has it
      {"UNKNOWN", "\xE2\x8C\x80", "", 1},         // no such font
      {"DEAD", "\xE2\x8C\x80", "", 0},            // a font that draws nothing
      {"SYM", "", "Symbol Font", 0},              // no character: no part to look at
  };
  // Pixels are given in each row, so an item that falls back to the image form has something to
  // show and one in symbol form proves that it leaves them alone.
  std::vector<unsigned char> pixels = SymbolPixels();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + "/" + c.character);
    sim::Journal::Clear();
    auto item = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "<FLAT>", c.character, c.font, pixels.data()));
    const bool glyph = *c.resolved != 0;
    // GetFont returns the name of the font that will draw, not the one asked for: SYM with the
    // letter A gives "Text Font". An empty name goes with the image form.
    EXPECT_EQ(item->GetFont().ToUTF8(), c.resolved);
    EXPECT_EQ(item->GetSymbolAvailability(), glyph ? 1 : 0);
    // The two flags exclude each other, so a data template can use either one to decide what to
    // show.
    EXPECT_EQ(item->GetImageAvailability(), glyph ? 0 : 1);
    EXPECT_EQ(item->GetID(), "ID");
    // Twice: once while the form was chosen, once for GetFont above.
    EXPECT_EQ(zyntest::PointerAssertions(), 2 * c.pointerReports);
    if (glyph) {
      EXPECT_EQ(item->GetImage(), nullptr);
      EXPECT_EQ(item->GetUsualDataTemplate(0).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbLabelUsual");
      EXPECT_EQ(item->GetUsualDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbLabelUsual_ActionBar");
      // Kind 2 gets the same template as the plain kind; it is kind 1 that selects the action bar
      // variant.
      EXPECT_EQ(item->GetTopLineDataTemplate(2).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbLabelTopLine");
      EXPECT_EQ(item->GetTopLineDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbLabelTopLine_ActionBar");
    } else {
      ASSERT_NE(item->GetImage(), nullptr);
      EXPECT_EQ(item->GetImage()->GetWidth(), kSide);
      EXPECT_EQ(item->GetImage()->GetHeight(), kSide);
      EXPECT_EQ(item->GetUsualDataTemplate(0).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbImage");
      EXPECT_EQ(item->GetUsualDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbImage_ActionBar");
      // In image form the top line uses the same templates as the usual items, unlike the symbol
      // form, which has separate ones.
      EXPECT_EQ(item->GetTopLineDataTemplate(0).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbImage");
      EXPECT_EQ(item->GetTopLineDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbImage_ActionBar");
    }
    EXPECT_EQ(item->GetStyleSheet().ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymb.sypstyle");
  }
}

TEST_F(Flyout, SymbolFontWhosePartHasNoFontIsReportedAndGivesTheImageForm) {
  // Only the dead font has the character: no part gets a drawing font.
  sim::Reset();
  // The reset dropped the text font, so no other font can step in. The name SYM is found, but its
  // font covers just x and the item asks for another character, so the part is left without a
  // drawing font. That is reported once, unlike the dead font, which is not reported.
  sim::fonts::AddFont({"SYM", 1, 7, "x", "Symbol Font", "f", "r"});
  std::vector<unsigned char> pixels = SymbolPixels();
  auto item = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "\xE2\x8C\x80", "SYM", pixels.data()));
  EXPECT_EQ(item->GetSymbolAvailability(), 0);
  EXPECT_NE(item->GetImage(), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(Flyout, SymbolImageIsAnOwnTransparentCopyOfTheCallersPixels) {
  // The caller's buffer goes before the item is read: a kept borrow would be
  // read after free.
  auto pixels = std::make_unique<std::vector<unsigned char>>(SymbolPixels());
  // A snapshot to compare with, since making the ground transparent in the caller's buffer would
  // otherwise go unnoticed.
  const std::vector<unsigned char> before = *pixels;
  auto item = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "<FLAT>", "s", "UNKNOWN", pixels->data()));
  EXPECT_EQ(*pixels, before);  // the caller's pixels are never written
  pixels.reset();
  const ZYNPixelImage* image = item->GetImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetPixelFormat(), ZYNPixelImage::FormatRGBA);
  // The ground keeps its white colour and loses its alpha. The corner (21, 21) shows that pixels
  // of that colour change throughout the image, not just pixel 0.
  EXPECT_EQ(Pixel(*image, 0, 0), 0xFFFFFF00u);  // the ground, pixel 0's colour, is transparent
  EXPECT_EQ(Pixel(*image, 21, 21), 0xFFFFFF00u);
  // The point (11, 3) lies on the vertical bar and (4, 11) on the horizontal one, so both strokes
  // are checked.
  EXPECT_EQ(Pixel(*image, 11, 3), 0x000000FFu);  // the symbol stays opaque black
  EXPECT_EQ(Pixel(*image, 4, 11), 0x000000FFu);

  // From an image: the item keeps a duplicate, the caller its own image.
  auto given = Make(new ZYNPixelImage(2, 1, {10, 20, 30, 255, 1, 2, 3, 255}));
  auto fromImage = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "s", "UNKNOWN", given.get()));
  ASSERT_NE(fromImage->GetImage(), nullptr);
  EXPECT_NE(fromImage->GetImage(), given.get());
  EXPECT_EQ(Pixel(*fromImage->GetImage(), 0, 0), 0x0A141E00u);
  EXPECT_EQ(Pixel(*fromImage->GetImage(), 1, 0), 0x010203FFu);
  EXPECT_EQ(Pixel(*given, 0, 0), 0x0A141EFFu);
}

TEST_F(Flyout, SymbolImageFailuresLeaveWhatSurvives) {
  std::vector<unsigned char> pixels = SymbolPixels();
  {
    // The cast chooses between the constructor for raw pixels and the one for an image, since a
    // plain nullptr would fit both.
    auto item = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "s", "DEAD", static_cast<unsigned char*>(nullptr)));
    EXPECT_EQ(item->GetImage(), nullptr);
    // Availability tells which form was chosen, not whether an image exists. A caller must still
    // check GetImage for null in image form.
    EXPECT_EQ(item->GetImageAvailability(), 1);
    EXPECT_EQ(item->GetUsualDataTemplate(0).ToUTF8(), "ZYNQrlVIDFlyoutItemEngSymbImage");
    auto fromNull = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "s", "DEAD", static_cast<ZYNPixelImage*>(nullptr)));
    EXPECT_EQ(fromNull->GetImage(), nullptr);
    EXPECT_EQ(zyntest::PointerAssertions(), 2);
  }
  sim::Journal::Clear();
  // With one duplicate made to fail, the item must not fall back to borrowing the caller's pixels;
  // it has no image and reports this once.
  sim::visu::FailDuplicates(1);
  {
    auto item = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "s", "DEAD", pixels.data()));
    EXPECT_EQ(item->GetImage(), nullptr);
    EXPECT_EQ(zyntest::PointerAssertions(), 1);
  }
  sim::Journal::Clear();
  // A failure to set the transparent colour is less serious: the copy already exists and is kept,
  // opaque, with one false assertion.
  sim::visu::FailTransparency(1, 3);
  {
    auto item = Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "s", "DEAD", pixels.data()));
    ASSERT_NE(item->GetImage(), nullptr);
    EXPECT_EQ(Pixel(*item->GetImage(), 0, 0), 0xFFFFFFFFu);  // kept, still opaque
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
  }
}

// The label doubles as the catalog key once a bracket at either end is taken off. A help text set
// on the control wins over the catalog, and an empty message falls back to the stripped label.
TEST_F(Flyout, SymbolShortHelpStripsTheBracketsAndLooksUpTheCatalog) {
  sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "FLAT", "Flatness");
  sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "PLAIN", "Plain symbol");
  sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "MISSING", "");
  // The key has a bracket inside. The label "<A>B>" must lose just its outer brackets to become
  // "A>B"; removing each bracket would look up "AB" and miss this message.
  sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "A>B", "inner");
  struct Case {
    const char* label;
    const char* controlHelp;
    const char* expected;
  } cases[] = {
      {"<FLAT>", "", "Flatness"},
      {"PLAIN", "", "Plain symbol"},
      {"<MISSING>", "", "MISSING"},
      {"<", "", ""},
      {">", "", ""},
      {"<>", "", ""},
      {"<FLAT", "", "Flatness"},
      {"FLAT>", "", "Flatness"},
      {"<A>B>", "", "inner"},
      {"<FLAT>", "Given", "Given"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The item is built without arguments, so the label and the control's help are the only inputs
    // to the result.
    auto item = Make(new ZYNQrlFlyoutDataItemEngSymb());
    item->SetLabel(c.label);
    item->SetControlShortHelp(c.controlHelp);
    EXPECT_EQ(item->GetShortHelp().ToUTF8(), c.expected);
  }
}

TEST_F(Flyout, SymbolSettersStoreWithoutChangingTheForm) {
  auto item =
      Make(new ZYNQrlFlyoutDataItemEngSymb("ID", "L", "\xE2\x8C\x80", "SYM", static_cast<unsigned char*>(nullptr)));
  ASSERT_EQ(item->GetSymbolAvailability(), 1);
  item->SetFont("UNKNOWN");
  item->SetSymbolUnicodeChar("q");
  // The form stays as chosen in the constructor even though the new font does not exist. After
  // such a change the form and the resolved font name can disagree.
  EXPECT_EQ(item->GetSymbolAvailability(), 1);
  EXPECT_EQ(item->GetSymbolUnicodeChar().ToUTF8(), "q");
  EXPECT_EQ(item->GetFont().ToUTF8(), "");  // resolved now, from the stored name

  // An image set twice stays alive through the item's own reference.
  auto image = Make(new ZYNPixelImage(1, 1, {1, 2, 3, 4}));
  // Setting the same image twice must leave the item with one balanced reference of its own. Once
  // the caller lets go below, a release too many would leave the item with a dangling pointer.
  item->SetImage(image.get());
  item->SetImage(image.get());
  item->SetImage(nullptr);  // reported, ignored
  ZYNPixelImage* raw = image.get();
  image = sim::Ref<ZYNPixelImage>();
  ASSERT_EQ(item->GetImage(), raw);
  EXPECT_EQ(item->GetImage()->GetWidth(), 1);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);  // the unknown font, the null image

  const ZYNVidColor color = item->GetColorizeBlackPixelTo();
  EXPECT_EQ(color.GetRGB(), (ZYNVidRGB{0, 0, 0, 255}));
  EXPECT_EQ(color.GetComponent(), 0.f);
  EXPECT_EQ(color.GetRole(), 32);
  EXPECT_EQ(color.GetSecondRole(), 0);
}

TEST_F(Flyout, FrameSuffixIsCutAtEveryBlank) {
  // The steps run in order on one item, and each row starts from the parts the row before left
  // behind. Reordering them changes the expected values: "X" gives "X B C" because "A B C" came
  // first.
  struct Step {
    const char* set;  // null: a new item
    const char *tr, *mr, *br, *joined;
    const char* flags;  // visibility of TR, MR, BR
  } steps[] = {
      {nullptr, "", "", "", "  ", "000"},
      {"A B C", "A", "B", "C", "A B C", "111"},
      {"X", "X", "B", "C", "X B C", "111"},        // a part the text lacks keeps its value
      {"1 2 3 4", "1", "2", "3", "1 2 3", "111"},  // the fourth is dropped
      {"A  B", "A", "", "B", "A  B", "101"},       // two blanks: an empty middle part
      {"P Q ", "P", "Q", "", "P Q ", "110"},       // a last blank: an empty last part
      {"", "", "Q", "", " Q ", "010"},             // the empty text: one empty part
      {" \xC3\xA9t\xC3\xA9", "", "\xC3\xA9t\xC3\xA9", "", " \xC3\xA9t\xC3\xA9 ", "010"},
  };
  // Created once outside the loop, so that parts missing from a new text can be seen to keep their
  // old values.
  auto item = Make(new ZYNQrlFlyoutDataItemFrame());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set ? s.set : "(new)");
    if (s.set) item->SetSuffix(s.set);
    EXPECT_EQ(item->GetSuffixTR().ToUTF8(), s.tr);
    EXPECT_EQ(item->GetSuffixMR().ToUTF8(), s.mr);
    EXPECT_EQ(item->GetSuffixBR().ToUTF8(), s.br);
    EXPECT_EQ(item->GetSuffix().ToUTF8(), s.joined);
    // Each flag follows from its own part: 1 when it has text, 0 when it is empty. "A  B"
    // therefore gives 101.
    std::string flags = {char('0' + item->GetVisibleFlagOfLabelTR()), char('0' + item->GetVisibleFlagOfLabelMR()),
                         char('0' + item->GetVisibleFlagOfLabelBR())};
    EXPECT_EQ(flags, s.flags);
  }
  item->SetShortHelp("Frame help");
  // A frame shows the help set on itself and pays no attention to the control's help, whereas a
  // symbol item prefers the control's.
  item->SetControlShortHelp("ignored");
  EXPECT_EQ(item->GetShortHelp().ToUTF8(), "Frame help");
  // Frames have no action bar variant, so each kind gives the same pair of templates.
  for (int kind : {0, 1, 2}) {
    EXPECT_EQ(item->GetUsualDataTemplate(kind).ToUTF8(), "ZYNQrlVIDFlyoutItemFrameUsual");
    EXPECT_EQ(item->GetTopLineDataTemplate(kind).ToUTF8(), "ZYNQrlVIDFlyoutItemFrameTopLine");
  }
  EXPECT_EQ(item->GetStyleSheet().ToUTF8(), "ZYNQrlVIDFlyoutItemFrame.sypstyle");
}

// The low byte itself is returned, not a clean 0 or 1: 0x101 gives 1, 256 and -256 give 0, and -1
// gives 255. Code that uses the visibility must test for nonzero, not for 1.
TEST_F(Flyout, ImageLabelIsShownByTheStylesLowByte) {
  struct Case {
    int style;
    int visible;
  } cases[] = {{0, 0}, {1, 1}, {256, 0}, {0x101, 1}, {-256, 0}, {-1, 255}};
  auto item = Make(new ZYNQrlFlyoutDataItemImage());
  item->SetLabel("Hatch 45");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    item->SetStyle(c.style);
    EXPECT_EQ(item->GetStyle(), c.style);
    EXPECT_EQ(item->GetLabelVisibility(), c.visible);
    // The label moves to the tooltip when it is hidden. While it is shown, the short help is
    // empty, so the same text does not appear twice.
    EXPECT_EQ(item->GetShortHelp().ToUTF8(), c.visible ? "" : "Hatch 45");
  }
  EXPECT_EQ(item->GetUsualDataTemplate(0).ToUTF8(), "ZYNQrlVIDFlyoutItemImageUsual");
  EXPECT_EQ(item->GetUsualDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemImageUsual_ActionBar");
  EXPECT_EQ(item->GetTopLineDataTemplate(0).ToUTF8(), "ZYNQrlVIDFlyoutItemImageTopLine");
  EXPECT_EQ(item->GetTopLineDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemImageTopLine_ActionBar");
  EXPECT_EQ(item->GetStyleSheet().ToUTF8(), "ZYNQrlVIDFlyoutItemImage.sypstyle");
  // A null image is reported and changes nothing; here the item had none, so the getter still
  // returns null.
  item->SetImage(nullptr);
  EXPECT_EQ(item->GetImage(), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

class FlyoutPattern : public Flyout {
 protected:
  static sim::Ref<ZYNQrlPatternVisuProxy> Proxy(const char* name, std::uint32_t color) {
    // The pattern is a local that dies when this function returns, while the proxy lives on in the
    // test. The proxy must therefore hold its own clone instead of this pointer.
    ZYNColoringPattern pattern(4);
    pattern.name = name;
    pattern.color = color;
    return Make(new ZYNQrlPatternVisuProxy(&pattern, 0));
  }
  static sim::Ref<ZYNQrlFlyoutDataItemPatternVisu> Item(ZYNQrlPatternVisuProxy* proxy) {
    auto item = Make(new ZYNQrlFlyoutDataItemPatternVisu());
    // The setter also fills in the label and identifier, so an item made with a null proxy has
    // neither and serves as the bare case in the tests.
    if (proxy) item->SetPatternVisuProxy(proxy);
    return item;
  }
};

// Equality compares the patterns' content when both sides have a preview. Two separate proxies
// with the same name and colour are equal; the blue one differs although its label and identifier
// match.
TEST_F(FlyoutPattern, PreviewItemGivesLabelIdentifierAndEquality) {
  auto red = Proxy("Red", 0xFF0000FF), red2 = Proxy("Red", 0xFF0000FF), blue = Proxy("Red", 0x0000FFFF);
  auto a = Item(red.get()), b = Item(red2.get()), c = Item(blue.get());
  EXPECT_EQ(a->GetLabel().ToUTF8(), "Red");
  EXPECT_EQ(a->GetID(), "Red");
  EXPECT_EQ(a->GetPatternVisuProxy(), red.get());
  EXPECT_EQ(a->IsEqual(b.get()), 1);
  EXPECT_EQ(a->IsEqual(c.get()), 0);  // same name and identifier, another colour

  // An item of another class with the same identifier is a normal question with the answer no, so
  // it is not reported. A null argument is.
  auto plain = Make(new ZYNQrlFlyoutDataItemImage());
  plain->SetID("Red");
  EXPECT_EQ(a->IsEqual(plain.get()), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_EQ(a->IsEqual(nullptr), 0);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  // Without preview items on both sides the base equality holds.
  auto bare = Item(nullptr), bare2 = Item(nullptr);
  bare->SetID("Red");
  bare2->SetID("Red");
  EXPECT_EQ(bare->IsEqual(bare2.get()), 1);
  // With a preview on one side only, the comparison falls back to the identifiers, and both are
  // "Red". Equality is thus looser here than between two preview items.
  EXPECT_EQ(a->IsEqual(bare.get()), 1);
  bare2->SetID("Blue");
  EXPECT_EQ(bare->IsEqual(bare2.get()), 0);

  // A preview item without a pattern: kept, label and identifier unchanged.
  auto empty = Make(new ZYNQrlPatternVisuProxy(nullptr, 0));
  sim::Journal::Clear();
  // The item takes a proxy even if it has no pattern. The missing pattern is reported, and the old
  // label and identifier remain, so they no longer describe the preview held.
  a->SetPatternVisuProxy(empty.get());
  EXPECT_EQ(a->GetPatternVisuProxy(), empty.get());
  EXPECT_EQ(a->GetLabel().ToUTF8(), "Red");
  EXPECT_EQ(zyntest::PointerAssertions(), 2);  // the preview item's and the pattern item's
  sim::Journal::Clear();
  EXPECT_EQ(a->IsEqual(b.get()), 0);  // this side's clone is missing
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  a->SetPatternVisuProxy(nullptr);
  // A null proxy does not clear the item; the proxy set before stays in use.
  EXPECT_EQ(a->GetPatternVisuProxy(), empty.get());
}

TEST_F(FlyoutPattern, InitializeAsksThePreviewOnceAndRedraws) {
  auto red = Proxy("Red", 0xFF0000FF);
  auto item = Item(red.get());
  ZYNQrlPatternVisuProxy* raw = red.get();
  red = sim::Ref<ZYNQrlPatternVisuProxy>();  // the item holds its own reference
  ASSERT_EQ(item->GetPatternVisuProxy(), raw);
  // The image is drawn on this first call, not when the proxy is set. The rebuild event, which
  // carries the item's identifier, makes the fly-out show it.
  item->Initialize();
  ZYNPixelImage* image = item->GetImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 32);
  // The mask removes the alpha byte, so the check covers just the colour at the centre of the 32 x
  // 32 preview.
  EXPECT_EQ(Pixel(*image, 16, 16) & 0xFFFFFF00u, 0xFF000000u);  // filled red
  ASSERT_EQ(sim::Journal::Count("flyout.rebuild"), 1);
  EXPECT_EQ(sim::Journal::Of("flyout.rebuild").at(0)["id"], "Red");
  // The image from the first call is kept: the pointer is the same and no second rebuild is
  // journalled. Repeated calls therefore cost no drawing.
  item->Initialize();
  EXPECT_EQ(item->GetImage(), image);
  EXPECT_EQ(sim::Journal::Count("flyout.rebuild"), 1);

  auto bare = Item(nullptr);
  bare->Initialize();
  EXPECT_EQ(bare->GetImage(), nullptr);
  EXPECT_EQ(sim::Journal::Count("flyout.rebuild"), 1);
  // The label is hidden by default, so the tooltip shows it, by the same rule as for a plain image
  // item.
  EXPECT_EQ(item->GetShortHelp().ToUTF8(), "Red");
  EXPECT_EQ(item->GetUsualDataTemplate(1).ToUTF8(), "ZYNQrlVIDFlyoutItemImageUsual_ActionBar");
}

// Turns a class description into strings of the form name/type/readOnly/shownAs/valueFlag, so a
// whole table can be compared at once. A class without a description gives an empty list. The
// checks inside also cover what the strings leave out, such as the setters and the factory.
std::vector<std::string> Records(const char* className) {
  std::vector<std::string> out;
  const ZYNSYPClassDescription* d = sim::syp::Describe(className);
  if (!d) return out;
  for (const ZYNSYPPropertyRecord& r : d->GetProperties()) {
    out.push_back(r.name + "/" + r.typeName + "/" + std::to_string(r.readOnly) + "/" + r.shownAs + "/" +
                  std::to_string(r.valueFlag));
    EXPECT_TRUE(r.secondText.empty());
    EXPECT_EQ(r.last, 0);
    // The flag and the setters must agree: a read-only record has none of the three setters, and a
    // writable one has at least one.
    EXPECT_EQ(r.readOnly != 0, !r.setObject && !r.setInteger && !r.setText) << r.name;
  }
  EXPECT_FALSE(d->HasBaseClassName());
  // The description's factory must build the class it describes. The new object is adopted so that
  // it is released at the end of this function.
  auto made = sim::Ref<ZYNBaseUnknown>::Adopt(d->CreateInstance());
  EXPECT_TRUE(made && std::string(made->IsA()) == className);
  return out;
}

TEST_F(Flyout, ItemsDescribeTheirRecordsInGroupsAndOrder) {
  // The order is part of the contract tested here: adding or moving a property changes this list.
  // The availability flags are integers shown as bool, and the image is the one record here with a
  // value flag of 0.
  EXPECT_EQ(Records("ZYNQrlFlyoutDataItemEngSymb"),
            (std::vector<std::string>{"ID/ZYNString/0//1", "Image/ZYNPixelImage/0//0",
                                      "ColorizeBlackPixelTo/ZYNVidColor/1//1", "ImageAvailability/int/1/bool/1",
                                      "SymbolAvailability/int/1/bool/1", "SymbolUnicodeChar/ZYNUnicodeString/0//1",
                                      "Font/ZYNUnicodeString/0//1", "ShortHelp/ZYNUnicodeString/1//1"}));
  EXPECT_EQ(Records("ZYNQrlFlyoutDataItemFrame"),
            (std::vector<std::string>{
                "ID/ZYNString/0//1", "VisibleFlagOfLabelTR/int/1/bool/1", "VisibleFlagOfLabelMR/int/1/bool/1",
                "VisibleFlagOfLabelBR/int/1/bool/1", "IconName/ZYNUnicodeString/0//1", "Suffix/ZYNUnicodeString/0//1",
                "SuffixTR/ZYNUnicodeString/1//1", "SuffixMR/ZYNUnicodeString/1//1", "SuffixBR/ZYNUnicodeString/1//1"}));
  EXPECT_EQ(Records("ZYNQrlFlyoutDataItemImage"),
            (std::vector<std::string>{"ID/ZYNString/0//1", "Image/ZYNPixelImage/0//0", "LabelVisibility/int/1/bool/1",
                                      "Style/int/0//1", "Label/ZYNUnicodeString/0//1"}));
  // The pattern item has no builder of its own, nor a factory by name.
  EXPECT_TRUE(Records("ZYNQrlFlyoutDataItemPatternVisu").empty());
  // The name lookup returns null for the pattern item, so code has to create it directly, as the
  // Item helper does.
  EXPECT_EQ(ZYNCreateInstance("ZYNQrlFlyoutDataItemPatternVisu"), nullptr);
}

TEST_F(Flyout, PropertiesByNameReachTheItems) {
  auto made = sim::Ref<ZYNBaseUnknown>::Adopt(ZYNCreateInstance("ZYNQrlFlyoutDataItemFrame"));
  ASSERT_TRUE(made);
  auto* frame = ZYNSysDynamicCast<ZYNQrlFlyoutDataItemFrame>(made.get());
  ASSERT_NE(frame, nullptr);
  // One write through the joined property fills the three parts, so "H7 g6 x" puts g6 in the
  // middle and makes the last label visible.
  EXPECT_TRUE(sim::syp::SetText(made.get(), "Suffix", "H7 g6 x"));
  ZYNUnicodeString text;
  EXPECT_TRUE(sim::syp::GetText(made.get(), "SuffixMR", text));
  EXPECT_EQ(text.ToUTF8(), "g6");
  EXPECT_FALSE(sim::syp::SetText(made.get(), "SuffixMR", "no"));  // read only
  int flag = -1;
  EXPECT_TRUE(sim::syp::GetInt(made.get(), "VisibleFlagOfLabelBR", flag));
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(sim::syp::SetObject(made.get(), "ID", ZYNBoxingOfZYNString::Box("F1")));
  // The call returns true because the property exists and can be written, but a boxed double does
  // not unbox to a string, so the identifier stays "F1". The return value does not prove that the
  // value was taken.
  EXPECT_TRUE(sim::syp::SetObject(made.get(), "ID", ZYNBoxingOfdouble::Box(1.0)));  // does not unbox
  EXPECT_EQ(frame->GetID(), "F1");

  auto symbol = sim::Ref<ZYNBaseUnknown>::Adopt(ZYNCreateInstance("ZYNQrlFlyoutDataItemEngSymb"));
  ASSERT_TRUE(symbol);
  ZYNBaseUnknown_var boxed;
  // The colour is a value type and comes back boxed, so it has to be unboxed before its role can
  // be read.
  ASSERT_TRUE(sim::syp::GetObject(symbol.get(), "ColorizeBlackPixelTo", boxed));
  ZYNVidColor color;
  ASSERT_EQ(ZYNBoxingOfZYNVidColor::Unbox(boxed, color), S_OK);
  EXPECT_EQ(color.GetRole(), 32);
  EXPECT_TRUE(sim::syp::SetText(symbol.get(), "Font", "SYM"));
  EXPECT_TRUE(sim::syp::SetText(symbol.get(), "SymbolUnicodeChar", "\xE2\x8C\x80"));
  // Reading the property does not return what was written: "SYM" goes in and the resolved "Symbol
  // Font" comes out. Writing the read value back would store a different font name.
  EXPECT_TRUE(sim::syp::GetText(symbol.get(), "Font", text));
  EXPECT_EQ(text.ToUTF8(), "Symbol Font");  // the resolved name
  // A null image goes to the setter, which reports it.
  EXPECT_TRUE(sim::syp::SetObject(symbol.get(), "Image", ZYNBaseUnknown_var()));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  auto image = Make(new ZYNPixelImage(1, 1, {0, 0, 0, 0}));
  EXPECT_TRUE(sim::syp::SetObject(symbol.get(), "Image", ZYNBaseUnknown_var(image.get())));
  EXPECT_TRUE(sim::syp::GetObject(symbol.get(), "Image", boxed));
  // Unlike the colour, the image is handed out as the object itself, so the pointer equals the one
  // that was set.
  EXPECT_EQ(boxed.get(), static_cast<ZYNBaseUnknown*>(image.get()));
  // The variable holds a counted reference to the image, which is given up here instead of at the
  // end of the test.
  boxed = nullptr;

  auto picture = sim::Ref<ZYNBaseUnknown>::Adopt(ZYNCreateInstance("ZYNQrlFlyoutDataItemImage"));
  ASSERT_TRUE(picture);
  EXPECT_TRUE(sim::syp::SetInt(picture.get(), "Style", 1));
  EXPECT_TRUE(sim::syp::GetInt(picture.get(), "LabelVisibility", flag));
  EXPECT_EQ(flag, 1);
  // A read-only property refuses the write and returns false, unlike the boxed double above, where
  // the property was writable.
  EXPECT_FALSE(sim::syp::SetInt(picture.get(), "LabelVisibility", 0));
  ZYNISYPIntrospectable_var intro(picture.get());
  ASSERT_TRUE(intro);
  // The introspection object is a separate extension class attached to the item, which its
  // metaclass kind confirms.
  EXPECT_STREQ(intro->GetImpl(1)->IsA(), "ZYNQrlFlyoutDataItemImageSYPIntro");
  EXPECT_EQ(intro->GetImpl(1)->GetMetaObject()->GetKind(), ZYNMetaKind_CodeExtension);
  EXPECT_STREQ(made->GetMetaObject()->GetBase()->GetClassName(), "ZYNQrlFlyoutDataItem");
}

}  // namespace
