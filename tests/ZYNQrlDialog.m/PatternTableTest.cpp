// The pattern table: the built-in patterns by their rules, a standard's
// patterns with unknown kinds and failing definitions, queries by kind, and
// ownership of the entries.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimPatterns.h"
#include "SimReset.h"
#include "SimStandard.h"
#include "ZYNPatternTable.h"
#include "ZYNPixelImage.h"

namespace {

using sim::Object;
using sim::Ref;

// Fills pattern tables in two ways, from the built-in rules and from a simulated standard, and
// checks the entries slot by slot. This helper turns a query by kind into a plain vector, reading
// a collection that counts from 1; the next two write runs of expected indices and compare one
// hatching line by line. The base fixture gives each test an unfilled table, and the derived one
// adds a standard linked to a drawing. The standard's patterns must be edited before the table is
// filled from it, since filling reads them.
std::vector<int> Indices(ZYNPatternTable& table, PatternType kind) {
  ZYNRawCollint list;
  list.Append(-1);  // the query empties the list first
  table.Query(kind, 0, list);
  std::vector<int> out;
  for (int i = 1; i <= list.Size(); ++i) out.push_back(list[i]);
  return out;
}

// Takes the head by value and returns it extended, so calls can be nested: Range(Range({0}, 1,
// 64), 67, 71) gives 0 to 64 and 67 to 71, which are 70 indices. If first is greater than last,
// the head comes back unchanged.
std::vector<int> Range(std::vector<int> head, int first, int last) {
  for (int i = first; i <= last; ++i) head.push_back(i);
  return head;
}

// The order of the fields matters because the tests fill them by position: {3, 45, 6, 3, 1} is
// offset 3, angle 45, pitch 6, line type 3, thickness 1.
struct Hatch {
  float offset, angle, pitch;
  int lineType, thickness;
};

void ExpectHatch(const ZYNPatternVisu* entry, const std::vector<Hatch>& lines, std::uint32_t color) {
  const auto* h = dynamic_cast<const ZYNHatchingPattern*>(entry);
  ASSERT_NE(h, nullptr);
  // The counts must agree before the loop reads the pattern's arrays. A failure here leaves only
  // this helper, so the calling test goes on with its next entry.
  ASSERT_EQ(h->hatchCount, static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_FLOAT_EQ(h->offset[i], lines[i].offset);
    EXPECT_FLOAT_EQ(h->angle[i], lines[i].angle);
    EXPECT_FLOAT_EQ(h->pitch[i], lines[i].pitch);
    EXPECT_EQ(h->lineType[i], lines[i].lineType);
    EXPECT_EQ(h->thickness[i], lines[i].thickness);
    EXPECT_EQ(h->color[i], color);
  }
}

class PatternTable : public ::testing::Test {
 protected:
  PatternTable() { table = new ZYNPatternTable(); }
  ~PatternTable() override {
    // Released before the simulation is reset. In the derived fixture the standard and the drawing
    // are already gone by now, since members of a derived class are destroyed before the base
    // destructor runs.
    table->Release();
    sim::Reset();
  }
  ZYNPatternTable* table;
};

TEST_F(PatternTable, BuiltInKindsAsTheChoosersQueryThem) {
  table->InitDynamicPrjRGB();
  // 1 none pattern, 64 plain hatchings, 2 dottings, 5 coloured hatchings and 125 colourings make
  // 197, so the last index is 196.
  ASSERT_EQ(table->count, 197);
  struct Row {
    PatternType kind;
    std::vector<int> expected;
  } rows[] = {
      {PatternTypeNone, {0}},
      {PatternTypeHatching, Range(Range({0}, 1, 64), 67, 71)},
      {PatternTypeDotting, {0, 65, 66}},
      {PatternTypeColoring, Range({0}, 72, 196)},
      {PatternTypeMotif, {0}},
      {PatternTypeVector, {0}},
      {PatternTypeAll, Range({}, 0, 196)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // The none pattern at index 0 is part of the answer for each kind asked here, so a chooser can
    // offer it in a zone that has no pattern of its own.
    EXPECT_EQ(Indices(*table, row.kind), row.expected);
  }
  for (int i = 0; i < table->count; ++i) EXPECT_EQ(table->entries[i]->number, i);
  EXPECT_EQ(table->entries[0]->kind, PatternTypeNone);
  EXPECT_EQ(Indices(*table, PatternTypeHatching).size(), 70u);
  EXPECT_EQ(Indices(*table, PatternTypeColoring).size(), 126u);
}

TEST_F(PatternTable, BuiltInHatchingsFollowTheirFamilies) {
  table->InitDynamicPrjRGB();
  ZYNPatternVisu** e = table->entries;
  // Copper: 1 + 6p + a; its second line is of type 3.
  ExpectHatch(e[1], {{0, 45, 6, 1, 1}, {3, 45, 6, 3, 1}}, 0x000000FF);
  // 8 is 1 + 6*1 + 1, so p is 1 and a is 1: pitch 3 and angle 135. The second line lies half a
  // pitch further in whole numbers, 3 for pitch 6 and 1 for pitch 3.
  ExpectHatch(e[8], {{0, 135, 3, 1, 1}, {1, 135, 3, 3, 1}}, 0x000000FF);
  ExpectHatch(e[12], {{0, 120, 3, 1, 1}, {1, 120, 3, 3, 1}}, 0x000000FF);
  // Aluminium: 13 + 6p + a.
  ExpectHatch(e[13], {{0, 45, 6, 1, 1}, {2, 45, 6, 1, 1}}, 0x000000FF);
  // 23 is 13 + 6*1 + 4, the fifth angle at the smaller pitch. The second line lies a third of the
  // pitch further, 2 for pitch 6 and 1 for pitch 3.
  ExpectHatch(e[23], {{0, 30, 3, 1, 1}, {1, 30, 3, 1, 1}}, 0x000000FF);
  // Plastics: crossings with the horizontal, then the two diagonals, then square.
  ExpectHatch(e[26], {{0, 0, 4, 1, 1}, {0, 45, 4, 1, 1}}, 0x000000FF);
  // In the plastics checked here the odd indices have pitch 2 and the even ones pitch 4; both
  // lines of a crossing share it.
  ExpectHatch(e[27], {{0, 0, 2, 1, 1}, {0, 135, 2, 1, 1}}, 0x000000FF);
  ExpectHatch(e[30], {{0, 45, 4, 1, 1}, {0, 135, 4, 1, 1}}, 0x000000FF);
  ExpectHatch(e[31], {{0, 0, 2, 1, 1}, {0, 90, 2, 1, 1}}, 0x000000FF);
  // Single lines: 33 + 4a + p.
  ExpectHatch(e[33], {{0, 0, 1, 1, 1}}, 0x000000FF);
  // 52 is 33 + 4*4 + 3, so the angle index 4 gives 90 degrees and the pitch index 3 gives pitch 5.
  // The last entry, 64, is 33 + 4*7 + 3.
  ExpectHatch(e[52], {{0, 90, 5, 1, 1}}, 0x000000FF);
  ExpectHatch(e[64], {{0, 150, 5, 1, 1}}, 0x000000FF);
  // The coloured ones.
  ExpectHatch(e[67], {{15, 0, 8, 1, 1}}, 0x00FFFFFF);
  ExpectHatch(e[68], {{15, 90, 8, 1, 1}}, 0xFF0000FF);
  ExpectHatch(e[69], {{15, 45, 8, 1, 1}, {20, 45, 8, 1, 1}}, 0xC0C0C0FF);
  ExpectHatch(e[70], {{15, 45, 8, 1, 2}, {20, 135, 8, 1, 2}}, 0xFF00FFFF);
  ExpectHatch(e[71], {{15, 45, 15, 1, 2}, {25, 45, 15, 4, 2}}, 0xFF00FFFF);

  struct Name {
    int first, last;
    std::string name;
  } names[] = {{1, 12, "ZYNPatternTable.Copper"},
               {13, 24, "ZYNPatternTable.Aluminium"},
               {25, 32, "ZYNPatternTable.Plastic"},
               {33, 64, "ZYNPatternTable.PlasticType4"},
               {65, 196, ""}};
  for (const Name& n : names)
    for (int i = n.first; i <= n.last; ++i) EXPECT_EQ(e[i]->name.ToUTF8(), n.name) << i;
}

TEST_F(PatternTable, BuiltInDottingsAndColouringsTakeLevelsModulo256) {
  table->InitDynamicPrjRGB();
  const auto* fine = dynamic_cast<ZYNDottingPattern*>(table->entries[65]);
  const auto* coarse = dynamic_cast<ZYNDottingPattern*>(table->entries[66]);
  ASSERT_TRUE(fine && coarse);
  EXPECT_FLOAT_EQ(fine->pitch, 10.3f);
  EXPECT_EQ(fine->color, 0x00FF00FFu);
  EXPECT_EQ(fine->staggered, 1);
  EXPECT_FLOAT_EQ(coarse->pitch, 5.4f);
  EXPECT_EQ(coarse->color, 0xFFFF00FFu);
  EXPECT_EQ(coarse->staggered, 0);
  EXPECT_EQ(fine->reserved, 0);

  auto colour = [&](int i) {
    const auto* c = dynamic_cast<ZYNColoringPattern*>(table->entries[i]);
    // An entry of another class gives 0, which cannot pass for an expected colour because those
    // all end in FF.
    return c ? c->color : 0u;
  };
  EXPECT_EQ(colour(72), 0x000000FFu);
  EXPECT_EQ(colour(76), 0x000000FFu);   // blue 256 is 0
  EXPECT_EQ(colour(196), 0x000000FFu);  // every level 256
  // The index is 72 + 25 + 10 + 3 = 110. Each level is 64 times its digit, so 1, 2 and 3 give
  // 0x40, 0x80 and 0xC0.
  EXPECT_EQ(colour(72 + 25 * 1 + 5 * 2 + 3), 0x4080C0FFu);
  EXPECT_EQ(colour(72 + 25 * 3 + 5 * 3 + 3), 0xC0C0C0FFu);
  std::set<std::uint32_t> distinct;
  for (int i = 72; i <= 196; ++i) distinct.insert(colour(i));
  // Five digits per channel give 125 entries, but digit 4 makes 256, which wraps to 0 like digit
  // 0. Four different levels per channel remain, and 4*4*4 is 64.
  EXPECT_EQ(distinct.size(), 64u);
  // Each entry is its own pattern: equal colours, different numbers.
  EXPECT_EQ(table->entries[72]->IsEqual(table->entries[76]), 0);
  std::unique_ptr<ZYNPatternVisu> copy(table->entries[110]->Clone());
  EXPECT_NE(copy->IsEqual(table->entries[110]), 0);
}

class StandardPatterns : public PatternTable {
 protected:
  StandardPatterns() : standard(sim::standard::NewStandard()), element(sim::drafting::NewDrawing("Drawing1")) {
    sim::standard::SetStandard(*element, standard.get());
  }
  static std::shared_ptr<ZYNHatchingPattern> Hatching(float pitch) {
    // The number 99 matches no slot the tests fill, so finding the slot's index in the table later
    // proves that the entry was renumbered.
    auto h = std::make_shared<ZYNHatchingPattern>(99);
    h->InitHatch(1);
    // Only the pitch is set, so a comparison expects 0 for the line's offset, angle, type,
    // thickness and colour.
    h->pitch[0] = pitch;
    h->description = ZYNUnicodeString("from the standard");
    return h;
  }
  ZYNIDftElementWithStandard_var Element() { return ZYNIDftElementWithStandard_var(element.get()); }
  Ref<Object> standard;
  Ref<Object> element;
};

TEST_F(StandardPatterns, EachNameOfItsKindWithTheStandardsValues) {
  auto& patterns = sim::standard::PatternsOf(*standard).patterns;
  auto dots = std::make_shared<ZYNDottingPattern>(99);
  dots->pitch = 2.5f;
  patterns = {
      {"Steel", 0, Hatching(3), false},  // hatching
      {"Sand", 1, dots, false},          // dotting
      {"Unknown kind", 6, nullptr, false},
      {"Undefined", 2, nullptr, false},  // listed, never defined: left as made
      {"Withdrawn", 3, nullptr, true},   // the definition deletes it
      {"Blank", 5, nullptr, false},
  };
  // Taken before the handle is made. The handle passed below is a temporary that ends with the
  // statement, so a reference kept by the table would show as a higher count.
  const long before = ZYNBaseUnknown::LiveObjects();
  table->InitDynamicPrjFromStdr(Element());
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before);  // the element's handle was released
  // Six names and the none pattern in front. The unknown kind and the withdrawn pattern keep their
  // slots, only empty, so the later names do not move up.
  ASSERT_EQ(table->count, 7);
  ZYNPatternVisu** e = table->entries;
  EXPECT_EQ(e[0]->kind, PatternTypeNone);
  ExpectHatch(e[1], {{0, 0, 3, 0, 0}}, 0);
  EXPECT_EQ(e[1]->description.ToUTF8(), "from the standard");
  ASSERT_NE(dynamic_cast<ZYNDottingPattern*>(e[2]), nullptr);
  EXPECT_FLOAT_EQ(static_cast<ZYNDottingPattern*>(e[2])->pitch, 2.5f);
  EXPECT_EQ(e[3], nullptr);
  ASSERT_NE(e[4], nullptr);
  EXPECT_EQ(e[4]->kind, PatternTypeColoring);
  EXPECT_EQ(e[5], nullptr);
  EXPECT_EQ(e[6]->kind, PatternTypeNone);
  // A null name marks the slots expected to be empty; the loop skips those entries before it reads
  // a number from them.
  const char* names[] = {"", "Steel", "Sand", nullptr, "Undefined", nullptr, "Blank"};
  for (int i = 0; i < 7; ++i) {
    if (!e[i]) continue;
    EXPECT_EQ(e[i]->number, i);
    if (names[i]) {
      EXPECT_EQ(e[i]->name.ToUTF8(), names[i]);
    }
  }
  EXPECT_EQ(Indices(*table, PatternTypeNone), (std::vector<int>{0, 6}));
  // Queries pass over the empty slots 3 and 5, so indices in an answer may have gaps.
  EXPECT_EQ(Indices(*table, PatternTypeAll), (std::vector<int>{0, 1, 2, 4, 6}));
}

TEST_F(StandardPatterns, ShortKindListsAndMissingStandardsLeaveSlotsEmpty) {
  auto& facet = sim::standard::PatternsOf(*standard);
  facet.patterns = {{"A", 0, Hatching(1), false}, {"B", 0, Hatching(2), false}, {"C", 0, Hatching(3), false}};
  // Three names but only one kind. The count still follows the names, 3 + 1, and the slots without
  // a kind stay empty.
  facet.kindCount = 1;
  table->InitDynamicPrjFromStdr(Element());
  ASSERT_EQ(table->count, 4);
  EXPECT_NE(table->entries[1], nullptr);
  EXPECT_EQ(table->entries[2], nullptr);
  EXPECT_EQ(table->entries[3], nullptr);

  // A failing list, no standard, no element: the none pattern alone.
  facet.listAnswer = E_FAIL;
  for (ZYNIDftElementWithStandard_var element :
       {Element(), ZYNIDftElementWithStandard_var(sim::drafting::NewDrawing("Bare").get()),
        ZYNIDftElementWithStandard_var()}) {
    // A new table for each case, so the single none pattern comes from this filling and is not
    // left from the one above.
    auto* other = new ZYNPatternTable();
    other->InitDynamicPrjFromStdr(element);
    EXPECT_EQ(other->count, 1);
    EXPECT_EQ(Indices(*other, PatternTypeAll), (std::vector<int>{0}));
    other->Release();
  }
}

TEST_F(StandardPatterns, TableOwnsItsPatternsAndTheirImages) {
  auto& facet = sim::standard::PatternsOf(*standard);
  // Counted before the image exists, so the final comparison covers every reference taken on it.
  const long before = ZYNBaseUnknown::LiveObjects();
  {
    auto motif = std::make_shared<ZYNMotifPattern>(99);
    auto* image = new ZYNPixelImage(1, 1, {0, 0, 0, 255});
    motif->SetImage(image);
    // Gives up the creator's reference; from here the image lives only through the patterns that
    // hold it.
    image->Release();
    facet.patterns = {{"Brick", 3, motif, false}};
  }
  table->InitDynamicPrjFromStdr(Element());
  const auto* held = dynamic_cast<ZYNMotifPattern*>(table->entries[1]);
  ASSERT_NE(held, nullptr);
  ASSERT_NE(held->GetImage(), nullptr);
  // Filling again gives up the first patterns.
  table->InitDynamicPrjRGB();
  EXPECT_EQ(table->count, 197);
  // The standard still holds its own motif with the image. It has to be dropped before counting,
  // so that anything above the first count would be a reference the table failed to give back.
  facet.patterns.clear();
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before);
  EXPECT_STREQ(ZYNPatternTable::MetaObject()->GetClassName(), "ZYNPatternTable");
}

}  // namespace
