#include "ZYNQrlSheetRangeText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "ZYNQrlAssertion.h"

namespace {

const ZYNUnicodeString g_itemSeparator(",");
const ZYNUnicodeString g_itemSeparatorWhenNoComma(";");
const ZYNUnicodeString g_runSeparator("-");
const ZYNUnicodeString g_subIndexMark("#");
const ZYNUnicodeString g_nameOpen("[");
const ZYNUnicodeString g_nameClose("]");
const ZYNUnicodeString g_blank(" ");

// The decimal value of a token made only of digits; none for any other text
// or a value beyond int (reading it with "%d" would be undefined).
std::optional<int> DecimalValue(const ZYNUnicodeString& token) {
  std::int64_t value = 0;
  for (char16_t c : token.u16()) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

// An index read from a token: the converter's answer first, else a decimal
// number of at least 1.
std::optional<int> ReadIndex(const ZYNUnicodeString& token, ZYNQrlRangeTokenReader reader) {
  if (reader) {
    ZYNUnicodeString copy = token;
    int value = 0;
    if (reader(copy, value) == S_OK) return value;
  }
  if (token.IsNull()) return std::nullopt;
  std::optional<int> value = DecimalValue(token);
  if (!value || *value < 1) return std::nullopt;
  return value;
}

int ReadSubIndex(const ZYNUnicodeString& text, ZYNQrlRangeTokenReader reader) {
  if (reader) {
    ZYNUnicodeString copy = text;
    int value = 0;
    if (reader(copy, value) == S_OK) return value;
  }
  return DecimalValue(text).value_or(0);
}

struct Lists {
  ZYNRawCollint& indexes;
  ZYNListValZYNUnicodeString* names;
  ZYNRawCollint* subIndexes;
  void Add(int index, const ZYNUnicodeString& name, int subIndex) const {
    indexes.Append(index);
    if (names) names->Append(name);
    if (subIndexes) subIndexes->Append(subIndex);
  }
};

// Reads one item; false on a syntax error (nothing appended then).
bool ReadRun(const ZYNUnicodeString& item, int dash, const Lists& lists, ZYNQrlRangeTokenReader reader) {
  int length = item.GetLengthInChar();
  if (dash == 0 || dash == length - 1) return false;
  std::optional<int> low = ReadIndex(item.SubString(0, dash), reader);
  if (!low) return false;
  std::optional<int> high = ReadIndex(item.SubString(dash + 1, length - dash - 1), reader);
  if (!high) return false;
  if (*low > *high) return true;
  if (static_cast<std::int64_t>(*high) - *low >= ZYNQrlMaxRangeRun) return false;
  lists.indexes.Reserve(lists.indexes.Size() + (*high - *low) + 1);
  for (std::int64_t i = *low; i <= *high; ++i) lists.Add(static_cast<int>(i), ZYNUnicodeString(), 0);
  return true;
}

bool ReadSingle(ZYNUnicodeString item, const Lists& lists, ZYNQrlRangeTokenReader reader) {
  ZYNUnicodeString name;
  int open = item.SearchSubString(g_nameOpen);
  if (open >= 1) {
    int close = item.SearchSubString(g_nameClose, open + 1);
    if (close > open) {
      name = item.SubString(open + 1, close - open - 1);
      item = item.SubString(0, open);
    }
  }
  ZYNUnicodeString subIndexText;
  int hash = item.SearchSubString(g_subIndexMark);
  if (hash >= 1) {
    subIndexText = item.SubString(hash + 1, item.GetLengthInChar() - hash - 1);
    item = item.SubString(0, hash);
  }
  std::optional<int> index = ReadIndex(item, reader);
  if (!index) return false;
  lists.Add(*index, name, lists.subIndexes ? ReadSubIndex(subIndexText, reader) : 0);
  return true;
}

}  // namespace

int FromTextRangeToIndexesList(const ZYNUnicodeString& text, ZYNRawCollint& indexes, ZYNListValZYNUnicodeString* names,
                               ZYNRawCollint* subIndexes, ZYNQrlRangeTokenReader reader) {
  ZYNUnicodeString stripped = text;
  stripped.ReplaceAll(g_blank, ZYNUnicodeString());
  const Lists lists{indexes, names, subIndexes};
  const int length = stripped.GetLengthInChar();
  bool syntaxError = false;
  int position = 0;
  while (position < length) {
    int separator = stripped.SearchSubString(g_itemSeparator, position);
    if (separator < 0) separator = stripped.SearchSubString(g_itemSeparatorWhenNoComma, position);
    int end = separator < 0 ? length : separator;
    ZYNUnicodeString item = stripped.SubString(position, end - position);
    position = end + 1;
    if (item.IsNull()) continue;
    int dash = item.SearchSubString(g_runSeparator);
    bool read = dash >= 0 ? ReadRun(item, dash, lists, reader) : ReadSingle(item, lists, reader);
    if (!read) syntaxError = true;
  }
  return syntaxError ? 1 : 0;
}

int FromIndexesListToTextRange(ZYNRawCollint& indexes, ZYNListValZYNUnicodeString* names, ZYNRawCollint* subIndexes,
                               ZYNUnicodeString& text, ZYNQrlRangeTokenWriter writer) {
  text = ZYNUnicodeString();
  std::vector<int>& values = indexes.Items();
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  const int n = indexes.Size();
  if ((names && names->Size() != n) || (subIndexes && subIndexes->Size() != n)) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  auto token = [writer](int v) {
    if (writer) return writer(v);
    ZYNUnicodeString t;
    t.BuildFromNum(v);
    return t;
  };
  const bool runs = !names && !subIndexes;
  for (int i = 1; i <= n; ++i) {
    const int v = indexes[i];
    // Inside a run only its first and last index are written. The list is
    // sorted without duplicates, so an entry with a next (previous) neighbour
    // is below INT_MAX (above INT_MIN) and v + 1 (v - 1) cannot overflow.
    if (runs && i > 1 && i < n && indexes[i - 1] == v - 1 && indexes[i + 1] == v + 1) continue;
    text += token(v);
    if (subIndexes && (*subIndexes)[i] > 0) {
      ZYNUnicodeString number;
      number.BuildFromNum((*subIndexes)[i]);
      text += g_subIndexMark;
      text += number;
    }
    if (names && !(*names)[i].IsNull()) {
      text += g_nameOpen;
      text += (*names)[i];
      text += g_nameClose;
    }
    if (i < n) text += runs && indexes[i + 1] == v + 1 ? g_runSeparator : g_itemSeparator;
  }
  return 0;
}
