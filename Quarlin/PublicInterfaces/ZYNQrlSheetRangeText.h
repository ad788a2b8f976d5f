// Sheet ranges as the user types them ("1-3,5,8"): reading a text into a
// list of indexes, each with an optional name and sub-index ("2#1[Front]"),
// and writing such a list back as a text.
#pragma once

#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

// Turns a token into an index; S_OK when it did, any other code lets the
// reader fall back to decimal digits.
using ZYNQrlRangeTokenReader = HRESULT (*)(ZYNUnicodeString& token, int& index);
// The token to write for an index.
using ZYNQrlRangeTokenWriter = ZYNUnicodeString (*)(int index);

// Appends the indexes of `text` to `indexes`, and, when given, their names
// and sub-indexes to the parallel lists; the lists are never cleared. Every
// blank is stripped first. Items are separated by "," (or by ";" where no ","
// follows); a bad item is dropped and reading goes on. Answers 0 when every
// item was read, 1 when at least one had a syntax error. An item that would
// take one text past ZYNQrlMaxRangeIndexes indexes appends nothing and is a
// syntax error, as is an index that does not fit an int (a sub-index that
// does not fit reads as 0).
int FromTextRangeToIndexesList(const ZYNUnicodeString& text, ZYNRawCollint& indexes,
                               ZYNListValZYNUnicodeString* names = nullptr, ZYNRawCollint* subIndexes = nullptr,
                               ZYNQrlRangeTokenReader reader = nullptr);

// Writes the indexes as a text. The index list is sorted and freed of
// duplicates in place; a name or sub-index list of the index list's size is
// sorted along with it, each entry staying with its index. Without names and sub-indexes consecutive indexes are written
// as runs ("1-3"). Lists of another size than the index list: assertion and
// an empty text. Answers 0.
int FromIndexesListToTextRange(ZYNRawCollint& indexes, ZYNListValZYNUnicodeString* names,
                               ZYNRawCollint* subIndexes, ZYNUnicodeString& text,
                               ZYNQrlRangeTokenWriter writer = nullptr);

// The most indexes one text may append.
inline constexpr int ZYNQrlMaxRangeIndexes = 100000;
