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
  // What this text may still append; an item that would pass it is refused
  // whole, so a typed "1-2000000000" cannot exhaust memory.
  mutable std::int64_t room = ZYNQrlMaxRangeIndexes;
  bool Take(std::int64_t count) const {
    if (count > room) return false;
    room -= count;
    return true;
  }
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
  const std::int64_t count = static_cast<std::int64_t>(*high) - *low + 1;
  if (!lists.Take(count)) return false;
  lists.indexes.Reserve(lists.indexes.Size() + static_cast<int>(count));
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
  if (!index || !lists.Take(1)) return false;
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
  // The next "," and ";" found are kept while they lie ahead, and a search
  // that found none is not repeated: a long ";"-separated text stays linear.
  int comma = -2;
  int semicolon = -2;
  auto next = [&stripped](const ZYNUnicodeString& mark, int& found, int from) {
    if (found == -2 || (found >= 0 && found < from)) found = stripped.SearchSubString(mark, from);
    return found;
  };
  while (position < length) {
    int separator = next(g_itemSeparator, comma, position);
    if (separator < 0) separator = next(g_itemSeparatorWhenNoComma, semicolon, position);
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
  // Names and sub-indexes belong to their index: when they match it entry
  // for entry they move with it in the sort (a stable one, so equal indexes
  // keep their order), else a caller's unsorted list would pair a name with
  // another index.
  const auto given = static_cast<int>(values.size());
  const bool namesMove = names && names->Size() == given;
  const bool subsMove = subIndexes && subIndexes->Size() == given;
  if (namesMove || subsMove) {
    std::vector<int> order(values.size());
    for (int i = 0; i < given; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&values](int a, int b) { return values[a] < values[b]; });
    std::vector<int> sorted(values.size());
    for (int i = 0; i < given; ++i) sorted[i] = values[order[i]];
    values.swap(sorted);
    if (namesMove) {
      ZYNListValZYNUnicodeString moved;
      for (int i = 0; i < given; ++i) moved.Append((*names)[order[i] + 1]);
      *names = std::move(moved);
    }
    if (subsMove) {
      std::vector<int>& subs = subIndexes->Items();
      std::vector<int> moved(subs.size());
      for (int i = 0; i < given; ++i) moved[i] = subs[order[i]];
      subs.swap(moved);
    }
  } else {
    std::sort(values.begin(), values.end());
  }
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
