// Sheet-range texts: reading items, runs, names and sub-indexes, and writing
// a list of indexes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZynTest.h"
#include "ZYNQrlSheetRangeText.h"

namespace {

// Feeds range texts to FromTextRangeToIndexesList and index lists to FromIndexesListToTextRange,
// mostly from tables of cases, and compares the return value and the lists or text that come out.
// The reader appends to the caller's lists and keeps names and sub-indexes in step with the
// indexes; the writer sorts the caller's index list in place and replaces the text. Values and
// Texts copy the framework's lists into standard vectors so that gtest can compare and print them.
// The last test joins the two directions by reading back what the writer produced.
std::vector<int> Values(const ZYNRawCollint& l) { return l.Items(); }
std::vector<std::string> Texts(const ZYNListValZYNUnicodeString& l) {
  std::vector<std::string> out;
  for (const ZYNUnicodeString& s : l) out.push_back(s.ToUTF8());
  return out;
}

TEST(SheetRangeText, ReadsItemsRunsAndSeparators) {
  struct Case {
    const char* text;
    std::vector<int> indexes;
    // 0 when no item was refused, 1 when at least one was. A refused item does not stop the
    // reading: "1,x,4" gives 1 and still yields 1 and 4. A descending run such as "3-1" is no
    // error, it just adds nothing.
    int result;
  };
  // A ";" separates only in a text without a ",", so "1;2;3" is three items. A name needs a single
  // index in front of it: "1-3[A]" and "[A]2" are refused.
  const Case cases[] = {
      {"1-3,5", {1, 2, 3, 5}, 0},
      {"", {}, 0},
      {",,", {}, 0},
      {"3-1", {}, 0},
      {"-3", {}, 1},
      {"3-", {}, 1},
      {"0", {}, 1},
      {"1-2-3", {}, 1},
      {"1,x,4", {1, 4}, 1},
      {"1;2;3", {1, 2, 3}, 0},
      {"1;2,3", {3}, 1},  // "1;2" is one item: a "," follows
      {" 1-3 ", {1, 2, 3}, 0},
      {"1 - 3 , 7", {1, 2, 3, 7}, 0},
      {"1-3[A]", {}, 1},
      {"#2", {}, 1},
      {"[A]2", {}, 1},
      {"2[A", {}, 1},              // no closing bracket: the item stays whole
      {"99999999999", {}, 1},      // beyond int
      {"2147483647", {2147483647}, 0},
      {"1-2000000000", {}, 1},     // a run too long to hold
      {"5,5", {5, 5}, 0},          // the reader keeps what it reads
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZYNRawCollint indexes;
    EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString(c.text), indexes), c.result);
    EXPECT_EQ(Values(indexes), c.indexes);
  }
}

// The limit is checked for a whole item before anything of it is appended, so a run is taken in
// full or not at all.
TEST(SheetRangeText, OneTextAppendsAtMostTheCapAndARefusedItemAddsNothing) {
  struct Case {
    std::string text;
    int appended;
    int result;
  };
  // The texts are built from the constant, so the cases follow it when the cap changes.
  const std::string cap = std::to_string(ZYNQrlMaxRangeIndexes);
  const std::string half = std::to_string(ZYNQrlMaxRangeIndexes / 2);
  // In the third case two half runs fit and the third would pass the cap, which leaves 2 * (cap /
  // 2) indexes; the integer division is repeated in the expectation for an odd cap. In the fourth,
  // the 3 takes one place, so the run of cap indexes no longer fits and just the 3 remains.
  const Case cases[] = {
      {"1-" + cap, ZYNQrlMaxRangeIndexes, 0},
      {"1-" + cap + ",7", ZYNQrlMaxRangeIndexes, 1},  // the single index would pass the cap
      {"1-" + half + ",1-" + half + ",1-" + half, 2 * (ZYNQrlMaxRangeIndexes / 2), 1},
      {"3,1-" + cap, 1, 1},
      {"1-2147483647", 0, 1},
      {"2147483647-2147483647", 1, 0},  // a run up to the largest int ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // The entry already present shows that the cap counts what this call appends, not the size of
    // the list: "1-cap" is still accepted in full.
    ZYNRawCollint indexes{9};
    ZYNListValZYNUnicodeString names;
    ZYNRawCollint subs;
    EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString(c.text), indexes, &names, &subs), c.result);
    EXPECT_EQ(indexes.Size(), c.appended + 1);
    // A run adds one name and one sub-index per index, even though the text gives none, or the
    // lists would lose their pairing.
    EXPECT_EQ(names.Size(), c.appended);
    EXPECT_EQ(subs.Size(), c.appended);
  }
  // The cap is per text: a second call starts afresh.
  ZYNRawCollint indexes;
  EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString("1-" + cap), indexes), 0);
  EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString("1-" + cap), indexes), 0);
  EXPECT_EQ(indexes.Size(), 2 * ZYNQrlMaxRangeIndexes);
}

TEST(SheetRangeText, ReadsNamesAndSubIndexesIntoParallelLists) {
  struct Case {
    const char* text;
    std::vector<int> indexes;
    // An index without a name gets an empty string here and one without a sub-index gets 0 below,
    // which keeps position i the same entry in the three lists.
    std::vector<std::string> names;
    std::vector<int> subIndexes;
    int result;
  };
  // The sub-index has to stand before the bracket: "2#1[Front]" reads both, while "2[Front]#1"
  // keeps the name and leaves the sub-index at 0.
  const Case cases[] = {
      {"2#1[Front],4", {2, 4}, {"Front", ""}, {1, 0}, 0},
      {"2[Front]#1", {2}, {"Front"}, {0}, 0},  // text after "]" is dropped
      {"2#x", {2}, {""}, {0}, 0},
      {"2#", {2}, {""}, {0}, 0},
      {"1-2,3[B]", {1, 2, 3}, {"", "", "B"}, {0, 0, 0}, 0},
      {"7#99999999999", {7}, {""}, {0}, 0},  // an unreadable sub-index is 0, never an error
      {"x,3", {3}, {""}, {0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZYNRawCollint indexes{9};  // appended to, never cleared
    ZYNListValZYNUnicodeString names{ZYNUnicodeString("old")};
    ZYNRawCollint subIndexes{8};
    EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString(c.text), indexes, &names, &subIndexes), c.result);
    std::vector<int> expected{9};
    expected.insert(expected.end(), c.indexes.begin(), c.indexes.end());
    EXPECT_EQ(Values(indexes), expected);
    std::vector<std::string> expectedNames{"old"};
    expectedNames.insert(expectedNames.end(), c.names.begin(), c.names.end());
    EXPECT_EQ(Texts(names), expectedNames);
    std::vector<int> expectedSub{8};
    expectedSub.insert(expectedSub.end(), c.subIndexes.begin(), c.subIndexes.end());
    EXPECT_EQ(Values(subIndexes), expectedSub);
  }
}

// Tokens "A" to "Z" stand for 101 to 126; anything else is left to digits.
HRESULT LetterReader(ZYNUnicodeString& token, int& index) {
  // The length is tested first, so an empty token is never indexed.
  if (token.GetLengthInChar() == 1 && token[0] >= u'A' && token[0] <= u'Z') {
    index = 101 + (token[0] - u'A');
    return S_OK;
  }
  return S_FALSE;
}
// Inverse of LetterReader: 103 becomes 'A' + 2, which is "C". Numbers outside 101 to 126 are
// written in decimal.
ZYNUnicodeString LetterWriter(int index) {
  if (index >= 101 && index <= 126) return ZYNUnicodeString(std::u16string(1, static_cast<char16_t>(u'A' + index - 101)));
  ZYNUnicodeString t;
  t.BuildFromNum(index);
  return t;
}
// Gives a value that digits cannot: the reader refuses "-3", so a -4 in the list can come from
// this converter alone.
HRESULT NegativeReader(ZYNUnicodeString& token, int& index) {
  if (token == ZYNUnicodeString("neg")) {
    index = -4;
    return S_OK;
  }
  return E_FAIL;
}

TEST(SheetRangeText, ConvertersReadAndWriteTokens) {
  ZYNRawCollint indexes;
  // The converter is applied to both ends of a run: "A-C" becomes 101 to 103 and is then filled in
  // like a run of digits. The "2" gets S_FALSE and is read as a number.
  EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString("A-C,2,Z"), indexes, nullptr, nullptr, &LetterReader), 0);
  EXPECT_EQ(Values(indexes), (std::vector<int>{101, 102, 103, 2, 126}));

  // The converter's value is taken without the lower bound.
  ZYNRawCollint negative;
  EXPECT_EQ(FromTextRangeToIndexesList(ZYNUnicodeString("neg,0"), negative, nullptr, nullptr, &NegativeReader), 1);
  EXPECT_EQ(Values(negative), (std::vector<int>{-4}));

  ZYNUnicodeString text;
  // Sorting comes before conversion: 101, 102, 103, 2, 126 turns into 2, 101-103, 126, and the
  // letters are put in last.
  EXPECT_EQ(FromIndexesListToTextRange(indexes, nullptr, nullptr, text, &LetterWriter), 0);
  EXPECT_EQ(text.ToUTF8(), "2,A-C,Z");
}

TEST(SheetRangeText, WritesSortedRunsOrEveryEntryWithNamesAndSubIndexes) {
  ZYNUnicodeString text("stale");
  // Sorted this is 1, 2, 3, 3, 5, 7, 8. The second 3 is dropped, and two neighbours such as 7 and
  // 8 already make a run.
  ZYNRawCollint indexes{5, 1, 2, 3, 3, 7, 8};
  EXPECT_EQ(FromIndexesListToTextRange(indexes, nullptr, nullptr, text), 0);
  EXPECT_EQ(text.ToUTF8(), "1-3,5,7-8");
  EXPECT_EQ(Values(indexes), (std::vector<int>{1, 2, 3, 5, 7, 8}));  // sorted in place

  struct Case {
    std::vector<int> indexes;
    std::vector<std::string> names;  // empty: no list
    std::vector<int> subIndexes;     // empty: no list
    const char* text;
  };
  // Runs are formed only when neither list is passed: three empty names still give "1,2,3". In the
  // row with both int limits, the largest int plus one must not be taken for the smallest, which
  // would join them. That smallest value is spelled as a subtraction because 2147483648 does not
  // fit an int.
  const Case cases[] = {
      {{2, 4}, {"Front", ""}, {1, 0}, "2#1[Front],4"},
      {{1, 2, 3}, {"", "", ""}, {}, "1,2,3"},
      {{1, 2, 3}, {}, {0, 5, 0}, "1,2#5,3"},
      {{1, 2, 3}, {}, {0, 0, 0}, "1,2,3"},
      {{4, 5}, {}, {}, "4-5"},
      {{}, {}, {}, ""},
      {{2147483646, 2147483647}, {}, {}, "2147483646-2147483647"},
      {{-2147483647 - 1, 2147483647}, {}, {}, "-2147483648,2147483647"},
      // Names and sub-indexes stay with their index through the sort.
      {{4, 2}, {"B", "A"}, {}, "2[A],4[B]"},
      {{9, 3, 5}, {}, {1, 2, 3}, "3#2,5#3,9#1"},
      {{9, 3, 5}, {"Top", "", "Left"}, {1, 0, 2}, "3,5#2[Left],9#1[Top]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZYNRawCollint list;
    for (int v : c.indexes) list.Append(v);
    ZYNListValZYNUnicodeString names;
    for (const std::string& n : c.names) names.Append(ZYNUnicodeString(n));
    ZYNRawCollint subs;
    for (int v : c.subIndexes) subs.Append(v);
    // Old content shows that the writer replaces the text, also when the index list is empty.
    ZYNUnicodeString out("stale");
    EXPECT_EQ(FromIndexesListToTextRange(list, c.names.empty() ? nullptr : &names,
                                         c.subIndexes.empty() ? nullptr : &subs, out),
              0);
    EXPECT_EQ(out.ToUTF8(), c.text);
  }
}

TEST(SheetRangeText, ListsOfAnotherSizeGiveAnEmptyTextAndAnAssertion) {
  ZYNRawCollint indexes{1, 2};
  ZYNListValZYNUnicodeString names{ZYNUnicodeString("A")};
  ZYNUnicodeString text("stale");
  EXPECT_EQ(FromIndexesListToTextRange(indexes, &names, nullptr, text), 0);
  EXPECT_TRUE(text.IsNull());
  // The counter adds up over the test, so the later expectations are 2 and 3. The return value
  // stays 0 in these cases; the empty text and the assertion are the signs of a mismatch.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  ZYNRawCollint subs{1, 2, 3};
  EXPECT_EQ(FromIndexesListToTextRange(indexes, nullptr, &subs, text), 0);
  EXPECT_TRUE(text.IsNull());
  EXPECT_EQ(zyntest::FalseAssertions(), 2);

  // Duplicates shrink the index list, so names given for them no longer fit.
  ZYNRawCollint twice{3, 3};
  ZYNListValZYNUnicodeString two{ZYNUnicodeString("a"), ZYNUnicodeString("b")};
  EXPECT_EQ(FromIndexesListToTextRange(twice, &two, nullptr, text), 0);
  EXPECT_TRUE(text.IsNull());
  // Sorting and dropping duplicates happen before the sizes are compared, so the caller's list is
  // changed even though no text is written.
  EXPECT_EQ(Values(twice), (std::vector<int>{3}));
  EXPECT_EQ(zyntest::FalseAssertions(), 3);
}

TEST(SheetRangeText, WrittenTextReadsBackAndUnescapedNamesDoNot) {
  ZYNRawCollint indexes{2, 4, 9};
  ZYNListValZYNUnicodeString names{ZYNUnicodeString("Front"), ZYNUnicodeString(""), ZYNUnicodeString("Top")};
  ZYNRawCollint subs{1, 0, 3};
  ZYNUnicodeString text;
  // Writes "2#1[Front],4,9#3[Top]": the empty name and the 0 leave no trace, and the reader
  // restores them as its defaults.
  FromIndexesListToTextRange(indexes, &names, &subs, text);
  ZYNRawCollint back;
  ZYNListValZYNUnicodeString backNames;
  ZYNRawCollint backSubs;
  EXPECT_EQ(FromTextRangeToIndexesList(text, back, &backNames, &backSubs), 0);
  EXPECT_EQ(Values(back), Values(indexes));
  EXPECT_EQ(Texts(backNames), Texts(names));
  EXPECT_EQ(Values(backSubs), Values(subs));

  // A name holding a separator is written as it is and reads back otherwise.
  ZYNRawCollint one{3};
  ZYNListValZYNUnicodeString odd{ZYNUnicodeString("a,b")};
  FromIndexesListToTextRange(one, &odd, nullptr, text);
  EXPECT_EQ(text.ToUTF8(), "3[a,b]");
  ZYNRawCollint again;
  ZYNListValZYNUnicodeString againNames;
  // The comma cuts the text into "3[a", which lacks its closing bracket, and "b]", which has no
  // index, so both are refused.
  EXPECT_EQ(FromTextRangeToIndexesList(text, again, &againNames), 1);
  EXPECT_NE(Texts(againNames), Texts(odd));
}

}  // namespace
