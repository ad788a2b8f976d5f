// Fuzzes the sheet-range reader and writer. Each input is read three ways
// (indexes only, with names and sub-indexes, with a token converter that
// answers extreme values) and the results are checked for shape; the indexes
// read without a converter are then written and read back unchanged.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "ZYNQrlSheetRangeText.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "sheet-range check failed: %s\n", what);
  std::abort();
}

// Answers S_OK for every token that starts with a letter, with a value drawn
// from the token, extremes included; other tokens fall back to digits.
HRESULT WildReader(ZYNUnicodeString& token, int& index) {
  const std::u16string& units = token.u16();
  if (units.empty() || !((units[0] >= u'a' && units[0] <= u'z') || (units[0] >= u'A' && units[0] <= u'Z'))) return E_FAIL;
  std::uint32_t hash = 2166136261u;
  for (char16_t c : units) hash = (hash ^ c) * 16777619u;
  static const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
  index = (hash & 1) ? extremes[hash % 7] : static_cast<int>(hash);
  return S_OK;
}

// The input is taken as UTF-16 code units, so NUL, lone surrogates and
// digits of other scripts all reach the reader.
ZYNUnicodeString TextOf(const std::uint8_t* data, std::size_t size) {
  std::u16string units;
  units.reserve(size / 2 + 1);
  for (std::size_t i = 0; i + 1 < size; i += 2) units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  if (size % 2) units.push_back(static_cast<char16_t>(data[size - 1]));
  return ZYNUnicodeString(units);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ZYNUnicodeString text = TextOf(data, size);

  ZYNRawCollint plain;
  const int plainResult = FromTextRangeToIndexesList(text, plain);
  Check(plainResult == 0 || plainResult == 1, "result 0 or 1");
  Check(plain.Size() <= ZYNQrlMaxRangeIndexes, "cap without lists");
  for (int v : plain.Items()) Check(v >= 1, "indexes read from digits are at least 1");

  ZYNRawCollint indexes;
  ZYNListValZYNUnicodeString names;
  ZYNRawCollint subs;
  const int listsResult = FromTextRangeToIndexesList(text, indexes, &names, &subs);
  Check(listsResult == 0 || listsResult == 1, "result 0 or 1 with lists");
  Check(names.Size() == indexes.Size() && subs.Size() == indexes.Size(), "parallel lists");
  Check(indexes.Size() <= ZYNQrlMaxRangeIndexes, "cap with lists");

  ZYNRawCollint converted;
  ZYNListValZYNUnicodeString convertedNames;
  ZYNRawCollint convertedSubs;
  const int convertedResult = FromTextRangeToIndexesList(text, converted, &convertedNames, &convertedSubs, &WildReader);
  Check(convertedResult == 0 || convertedResult == 1, "result 0 or 1 with a converter");
  Check(convertedNames.Size() == converted.Size() && convertedSubs.Size() == converted.Size(),
        "parallel lists with a converter");
  Check(converted.Size() <= ZYNQrlMaxRangeIndexes, "cap with a converter");

  // Writing the plain indexes sorts them without duplicates; the text reads
  // back as exactly that list.
  std::vector<int> expected = plain.Items();
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  ZYNUnicodeString written;
  Check(FromIndexesListToTextRange(plain, nullptr, nullptr, written) == 0, "writer answers 0");
  Check(plain.Items() == expected, "written list sorted without duplicates");
  ZYNRawCollint back;
  Check(FromTextRangeToIndexesList(written, back) == 0, "written text reads without error");
  Check(back.Items() == expected, "written text reads back unchanged");

  return 0;
}
