// zynhost range: the host links no library function; it finds the two range
// functions in the loaded library by their exported names, typed from the
// library's header so a changed signature cannot be called wrongly.
#include "zynhost_range.h"

#include <dlfcn.h>

#include <cstdio>

#include "ZYNQrlSheetRangeText.h"

namespace host {

int PlayRange(void* library, const std::string& text) {
  using Reader = decltype(&FromTextRangeToIndexesList);
  using Writer = decltype(&FromIndexesListToTextRange);
  auto read = reinterpret_cast<Reader>(
      dlsym(library, "_Z26FromTextRangeToIndexesListRK16ZYNUnicodeStringR10ZYNListValIiEPS2_IS_EPS3_PFiRS_RiE"));
  auto write = reinterpret_cast<Writer>(
      dlsym(library, "_Z26FromIndexesListToTextRangeR10ZYNListValIiEPS_I16ZYNUnicodeStringEPS0_RS2_PFS2_iE"));
  if (!read || !write) {
    std::fprintf(stderr, "zynhost: the library exports no sheet-range functions\n");
    return 1;
  }
  ZYNRawCollint indexes;
  ZYNListValZYNUnicodeString names;
  ZYNRawCollint subIndexes;
  const int result = read(ZYNUnicodeString(text), indexes, &names, &subIndexes, nullptr);
  std::printf("Sheet range \"%s\"\n", text.c_str());
  std::printf("  read: %d entr%s, result %d%s\n", indexes.Size(), indexes.Size() == 1 ? "y" : "ies", result,
              result ? " (an item had a syntax error and was dropped)" : "");
  const int shown = indexes.Size() < 50 ? indexes.Size() : 50;
  for (int i = 1; i <= shown; ++i) {
    std::printf("    %d", indexes[i]);
    if (subIndexes[i] != 0) std::printf("  sub-index %d", subIndexes[i]);
    if (!names[i].IsNull()) std::printf("  name \"%s\"", names[i].ToUTF8().c_str());
    std::printf("\n");
  }
  if (shown < indexes.Size()) std::printf("    ... and %d more\n", indexes.Size() - shown);
  ZYNUnicodeString written;
  ZYNRawCollint plain = indexes;
  write(plain, nullptr, nullptr, written, nullptr);
  std::printf("  written back (indexes only): \"%s\"\n", written.ToUTF8().c_str());
  ZYNUnicodeString full;
  write(indexes, &names, &subIndexes, full, nullptr);
  std::printf("  written back with names and sub-indexes: \"%s\"%s\n", full.ToUTF8().c_str(),
              full.IsNull() && indexes.Size() ? " (duplicates: the lists no longer match)" : "");
  return 0;
}

}  // namespace host
