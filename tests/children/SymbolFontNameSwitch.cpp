// Run by the symbol-services suite in a process started with
// "ZYN_SymbolFontName_LA" set; not a suite of its own. The font name of a
// text is refined by the groups that its selection covers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SimObject.h"
#include "SimReset.h"
#include "SimStandard.h"
#include "SimTextGroups.h"
#include "SimViewText.h"
#include "ZYNDrwEngineeringSymbolsUIServices.h"
#include "ZYNEnv.h"
#include "ZynTest.h"

namespace {
using sim::Object;
using sim::Ref;
using sim::drafting::TextGroup;

constexpr HRESULT kSymbols = 0x00040201;
constexpr HRESULT kMixed = 0x00040202;

// Helpers are public: the failure table's set-ups call them.
class RefinedFontName : public ::testing::Test {
 public:
  RefinedFontName() {
    sim::Reset();
    standard = Object::Make("DrwStandard");
    auto* data = standard->Add<sim::standard::AnnDataFromStdFacet>();
    data->symbols["FLAT"].font = "Symbol Font Full";
    data->symbols["ROUND"].font = "Symbol Font Full";
    data->symbols["EMPTY"].font = "";
    sim::standard::InstallFonts({{"Symbol Font Full", "SYMS"}}, "Symbol Font Full");
    // "SYMS" text at 1-3, two symbols at 4 and 5, "TXT" text at 6-9.
    text = sim::drafting::NewGroupedText(
        "WHOLE", {{3, "SYMS", ""}, {4, "G4", "FLAT"}, {5, "G5", "ROUND"}, {9, "TXT", ""}}, standard.get());
  }
  ~RefinedFontName() override {
    text = nullptr;
    standard = nullptr;
    sim::Reset();
  }
  void Select(int first, int last) {
    auto* s = text->Get<sim::drafting::SubStringFacet>();
    s->rangeFirst = first;
    s->rangeLast = last;
  }
  std::pair<HRESULT, std::string> FontName() {
    ZYNUnicodeString font("preset");
    const HRESULT hr = ZYNDrwEngineeringSymbolsUIServices::GetFontName(ZYNIDrwTextProperties_var(text.get()), font);
    return {hr, font.ToUTF8()};
  }
  sim::drafting::DftTextFacet& Groups() { return *text->Get<sim::drafting::DftTextFacet>(); }

  Ref<Object> standard;
  Ref<Object> text;
};

TEST_F(RefinedFontName, TheSelectedGroupsDecide) {
  ASSERT_NE(ZYNGetEnv("ZYN_SymbolFontName_LA"), nullptr);
  struct Case {
    int first, last;
    HRESULT hr;
    const char* font;
  } cases[] = {
      {3, 5, kSymbols, "SYMS"},  // the two symbols, short name of their font
      {2, 5, S_OK, "SYMS"},      // with text of the same font
      {4, 9, kMixed, "SYMS"},    // the second symbol and text of another font
      {0, 0, kMixed, "SYMS"},    // nothing selected: every group counts
      {7, 7, S_OK, "WHOLE"},     // a caret, not a range: the text's own answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    Select(c.first, c.last);
    EXPECT_EQ(FontName(), std::make_pair(c.hr, std::string(c.font)));
  }
  // The range text is asked for the positions of the selection.
  Select(2, 5);
  FontName();
  ASSERT_TRUE(Groups().askedRange);
  EXPECT_EQ(*Groups().askedRange, std::make_pair(2, 5));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(RefinedFontName, SymbolsWithoutAFontOfTheStandardUseTheGroupsOwn) {
  Groups().SetGroups({{4, "G4", "UNKNOWN"}, {5, "G5", "EMPTY"}});
  Select(3, 4);
  EXPECT_EQ(FontName(), std::make_pair(S_OK, std::string("G4")));
  Select(4, 5);
  EXPECT_EQ(FontName(), std::make_pair(S_OK, std::string("G5")));
  Select(3, 5);
  EXPECT_EQ(FontName(), std::make_pair(kMixed, std::string("G4")));
  // Without the font list the standard's name is kept as it is.
  sim::standard::RemoveFontList();
  Groups().SetGroups({{4, "G4", "FLAT"}});
  Select(3, 4);
  EXPECT_EQ(FontName(), std::make_pair(kSymbols, std::string("Symbol Font Full")));
}

TEST_F(RefinedFontName, EndPositionsGoingBackwardsAreWalkedAsTheyCome) {
  Groups().SetGroups({{5, "A", ""}, {2, "B", ""}, {8, "A", ""}});
  Select(3, 6);
  // "B" ends before the selection; the third group follows an end of 2.
  EXPECT_EQ(FontName(), std::make_pair(S_OK, std::string("A")));
  Select(6, 7);
  // The first group ends before 6; "B" lies before it too; the third counts.
  EXPECT_EQ(FontName(), std::make_pair(S_OK, std::string("A")));
}

TEST_F(RefinedFontName, MissingPiecesLeaveTheTextsAnswer) {
  struct Case {
    const char* what;
    void (*spoil)(RefinedFontName&);
    int nullHandlers, pointers, falses;
  } cases[] = {
      {"no range text", [](RefinedFontName& f) { f.Groups().rangeAnswer = E_FAIL; }, 0, 1, 0},
      {"range without groups interface", [](RefinedFontName& f) { f.Groups().privateText = false; }, 1, 0, 0},
      {"no groups", [](RefinedFontName& f) { f.Groups().SetGroups({}); }, 0, 0, 1},
      {"a missing group",
       [](RefinedFontName& f) {
         f.Groups().SetGroups({{3, "A", ""}, {0, "", "", true}});
       },
       0, 1, 0},
      {"no standard", [](RefinedFontName& f) { sim::standard::SetStandard(*f.text, nullptr); }, 0, 0, 1},
      {"a standard without symbol data",
       [](RefinedFontName& f) { sim::standard::SetStandard(*f.text, Object::Make("DrwStandard").get()); }, 1, 0, 0},
      {"no element with standard", [](RefinedFontName& f) { f.text->Remove(IID_ZYNIDftElementWithStandard); }, 1, 0, 0},
      {"no text interface", [](RefinedFontName& f) { f.text->Remove(IID_ZYNIDftText); }, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    text = sim::drafting::NewGroupedText("WHOLE", {{3, "SYMS", ""}, {4, "G4", "FLAT"}}, standard.get());
    Select(2, 4);
    c.spoil(*this);
    EXPECT_EQ(FontName(), std::make_pair(E_UNEXPECTED, std::string("WHOLE")));
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses);
  }
  // A text that is no sub-string answers as the text properties do.
  text->Remove(IID_ZYNIDrwSubString);
  EXPECT_EQ(FontName(), std::make_pair(S_OK, std::string("WHOLE")));
}

}  // namespace
