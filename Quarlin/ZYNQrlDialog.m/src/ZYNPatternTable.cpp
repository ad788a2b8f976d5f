/*
 * Fills and owns a table of patterns in which the slot index is also the pattern's number. One
 * initialiser builds a fixed set of 197, the other reads names, kinds and definitions for a
 * drafting element from the pattern toolbox. Both go through Allocate, which deletes the earlier
 * contents, so pointers taken from the table do not outlive the next fill. Slot 0 holds a plain
 * ZYNPatternVisu in either case, and Query turns a kind into a list of slot indices.
 */
#include "ZYNPatternTable.h"

#include <cstdint>

#include "ZYNDftPatternToolBox.h"
#include "ZYNDialog.h"

ZYN_IMPLEMENT_CLASS(ZYNPatternTable, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNNull", "Quarlin")

namespace {
// Slot 0, then hatchings and dottings in 1 to 71, then 5 * 5 * 5 = 125 colourings in 72 to 196: 1
// + 71 + 125 = 197. A pattern added in between shifts the start numbers used below.
constexpr int kBuiltInCount = 197;
// Colours are packed red, green, blue, alpha from the high byte down, so this is black with full
// alpha.
constexpr std::uint32_t kBlack = 0x000000FF;

ZYNUnicodeString Message(const char* key) { return ZYNMsgCatalog::BuildMessage("ZYNPatternTable", key); }

// The braced lists below depend on this field order: {15, 0, 8, 1, 1} means offset 15, angle 0,
// pitch 8, line type 1, thickness 1.
struct Line {
  float offset, angle, pitch;
  int lineType, thickness;
};

ZYNHatchingPattern* Hatching(int number, std::initializer_list<Line> lines, std::uint32_t color) {
  auto* pattern = new ZYNHatchingPattern(number);
  // Has to come before the loop, which writes into the pattern's arrays by index.
  pattern->InitHatch(static_cast<int>(lines.size()));
  std::size_t i = 0;
  for (const Line& line : lines) {
    pattern->offset[i] = line.offset;
    pattern->angle[i] = line.angle;
    pattern->pitch[i] = line.pitch;
    pattern->lineType[i] = line.lineType;
    pattern->thickness[i] = line.thickness;
    pattern->color[i] = color;
    ++i;
  }
  return pattern;
}

ZYNDottingPattern* Dotting(int number, float pitch, std::uint32_t color, int staggered) {
  auto* pattern = new ZYNDottingPattern(number);
  pattern->pitch = pitch;
  pattern->reserved = 0;
  pattern->color = color;
  pattern->staggered = staggered;
  return pattern;
}

// The empty pattern of the class a standard's kind code names; none for a
// code the table does not know.
ZYNPatternVisu* OfStandardKind(int code, int number) {
  switch (code) {
    case 0: return new ZYNHatchingPattern(number);
    case 1: return new ZYNDottingPattern(number);
    case 2: return new ZYNColoringPattern(number);
    case 3: return new ZYNMotifPattern(number);
    case 4: return new ZYNVectorPattern(number);
    case 5: return new ZYNPatternVisu(number);
    default: return nullptr;
  }
}
}  // namespace

ZYNPatternTable::ZYNPatternTable() = default;

ZYNPatternTable::~ZYNPatternTable() { Empty(); }

void ZYNPatternTable::Empty() {
  // Deleting the array frees only the pointers, so each pattern goes first; a null slot is
  // harmless to delete. Resetting count and entries lets this run again on an empty table.
  for (int i = 0; i < count; ++i) {
    delete entries[i];
    entries[i] = nullptr;
  }
  delete[] entries;
  entries = nullptr;
  count = 0;
}

// A table filled again gives up what it held first.
void ZYNPatternTable::Allocate(int size) {
  Empty();
  // The trailing parentheses set every slot to null, which Empty and the null tests elsewhere rely
  // on.
  entries = new ZYNPatternVisu*[static_cast<std::size_t>(size)]();
  count = size;
}

void ZYNPatternTable::InitDynamicPrjRGB() {
  Allocate(kBuiltInCount);
  entries[0] = new ZYNPatternVisu(0);

  const float angles[] = {45, 135, 60, 150, 30, 120};
  // Copper, then aluminium: two pitches (with the second line's offset) by
  // six angles; copper's second line is of line type 3.
  struct Family {
    int first;
    const char* key;
    float pitches[2];
    float offsets[2];
    int secondType;
  };
  const Family families[] = {{1, "Copper", {6, 3}, {3, 1}, 3}, {13, "Aluminium", {6, 3}, {2, 1}, 1}};
  for (const Family& f : families)
    for (int p = 0; p < 2; ++p)
      for (int a = 0; a < 6; ++a) {
        // Six angles per pitch, two pitches per family. Aluminium at its second pitch and third
        // angle is 13 + 6 * 1 + 2 = 21: pitch 3, angle 60, second line offset 1.
        const int n = f.first + 6 * p + a;
        entries[n] = Hatching(
            n, {{0, angles[a], f.pitches[p], 1, 1}, {f.offsets[p], angles[a], f.pitches[p], f.secondType, 1}}, kBlack);
        entries[n]->name = Message(f.key);
      }

  // n runs on through the next three loops: 25 to 28 cross angle 0 with 45 and then 135, 29 and 30
  // cross 45 with 135, 31 and 32 cross 0 with 90, each at pitch 2 and then 4.
  int n = 25;
  for (float a : {45.f, 135.f})
    for (float pitch : {2.f, 4.f}) {
      entries[n] = Hatching(n, {{0, 0, pitch, 1, 1}, {0, a, pitch, 1, 1}}, kBlack);
      ++n;
    }
  for (float pitch : {2.f, 4.f}) {
    entries[n] = Hatching(n, {{0, 45, pitch, 1, 1}, {0, 135, pitch, 1, 1}}, kBlack);
    ++n;
  }
  for (float pitch : {2.f, 4.f}) {
    entries[n] = Hatching(n, {{0, 0, pitch, 1, 1}, {0, 90, pitch, 1, 1}}, kBlack);
    ++n;
  }
  for (int i = 25; i <= 32; ++i) entries[i]->name = Message("Plastic");

  const float singleAngles[] = {0, 30, 45, 60, 90, 120, 135, 150};
  const float singlePitches[] = {1, 2, 3, 5};
  for (int a = 0; a < 8; ++a)
    for (int p = 0; p < 4; ++p) {
      // Four pitches per angle: angle 45 at pitch 5 is 33 + 4 * 2 + 3 = 44, and the last one is 33
      // + 28 + 3 = 64.
      n = 33 + 4 * a + p;
      entries[n] = Hatching(n, {{0, singleAngles[a], singlePitches[p], 1, 1}}, kBlack);
      entries[n]->name = Message("PlasticType4");
    }

  entries[65] = Dotting(65, 10.3f, 0x00FF00FF, 1);
  entries[66] = Dotting(66, 5.4f, 0xFFFF00FF, 0);
  entries[67] = Hatching(67, {{15, 0, 8, 1, 1}}, 0x00FFFFFF);
  entries[68] = Hatching(68, {{15, 90, 8, 1, 1}}, 0xFF0000FF);
  entries[69] = Hatching(69, {{15, 45, 8, 1, 1}, {20, 45, 8, 1, 1}}, 0xC0C0C0FF);
  entries[70] = Hatching(70, {{15, 45, 8, 1, 2}, {20, 135, 8, 1, 2}}, 0xFF00FFFF);
  entries[71] = Hatching(71, {{15, 45, 15, 1, 2}, {25, 45, 15, 4, 2}}, 0xFF00FFFF);

  // Levels are taken modulo 256: the fifth level, 256, is 0 again.
  const std::uint32_t levels[] = {0, 64, 128, 192, 256};
  for (int r = 0; r < 5; ++r)
    for (int g = 0; g < 5; ++g)
      for (int b = 0; b < 5; ++b) {
        // The levels act as base 5 digits: r = 1, g = 2, b = 3 gives slot 72 + 25 + 10 + 3 = 110
        // with colour 0x4080C0FF.
        n = 72 + 25 * r + 5 * g + b;
        auto* coloring = new ZYNColoringPattern(n);
        coloring->color = (levels[r] % 256) << 24 | (levels[g] % 256) << 16 | (levels[b] % 256) << 8 | 0xFF;
        entries[n] = coloring;
      }

  for (int i = 65; i < kBuiltInCount; ++i) {
    if (!entries[i]) continue;
    entries[i]->name = ZYNUnicodeString();
    entries[i]->description = ZYNUnicodeString();
  }
}

void ZYNPatternTable::InitDynamicPrjFromStdr(ZYNIDftElementWithStandard_var element) {
  ZYNListValZYNUnicodeString names;
  ZYNRawCollint kinds;
  ZYNDftPatternToolBox::GetStdPatternList(names, kinds, element);
  // The name list counts from 1, so name i belongs to slot i and the extra slot is number 0.
  Allocate(names.Size() + 1);
  entries[0] = new ZYNPatternVisu(0);
  for (int i = 1; i < count; ++i) {
    // A kind list shorter than the names leaves the rest without a kind.
    const int code = i <= kinds.Size() ? kinds[i] : -1;
    // The definition is asked even for no object: the slot holds what it leaves.
    ZYNPatternVisu* pattern = OfStandardKind(code, i);
    ZYNDftPatternToolBox::GetStdPattern(names[i], &pattern, element);
    entries[i] = pattern;
  }
  // Done after the definitions are read, so the name from the list replaces whatever name
  // GetStdPattern left.
  for (int i = 1; i < count; ++i)
    if (entries[i]) entries[i]->name = names[i];
  element = nullptr;
}

// Slot 0 is returned for whichever kind is asked, so a filled table never gives an empty result.
// Earlier contents of indices are dropped, and the second parameter is ignored.
void ZYNPatternTable::Query(PatternType kind, int, ZYNRawCollint& indices) {
  indices.RemoveAll();
  for (int i = 0; i < count; ++i) {
    if (!entries[i]) continue;
    if (i == 0 || kind == PatternTypeAll || entries[i]->kind == kind) indices.Append(i);
  }
}
