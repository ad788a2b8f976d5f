// zynhost range: the sheet-range text format of the new-layout dialogs.
#include "zynhost_range.h"

#include <dlfcn.h>

#include <cstdio>

#include "ZYNQrlSheetRangeText.h"

namespace host {
namespace {
// The host does not link the library: it finds the functions by their
// (Itanium-mangled) names in the loaded library.
using Reader = decltype(&FromTextRangeToIndexesList);
using Writer = decltype(&FromIndexesListToTextRange);
const char* const kReaderSymbol =
    "_Z26FromTextRangeToIndexesListRK16ZYNUnicodeStringR10ZYNListValIiEPS2_IS_EPS3_PFiRS_RiE";
const char* const kWriterSymbol =
    "_Z26FromIndexesListToTextRangeR10ZYNListValIiEPS_I16ZYNUnicodeStringEPS0_RS2_PFS2_iE";
}  // namespace

int PlayRange(void* library, const std::string& text) {
  auto read = reinterpret_cast<Reader>(dlsym(library, kReaderSymbol));
  auto write = reinterpret_cast<Writer>(dlsym(library, kWriterSymbol));
  if (!read || !write) {
    std::fprintf(stderr, "zynhost: the library has no sheet-range functions\n");
    return 1;
  }
  ZYNRawCollint indexes, subIndexes;
  ZYNListValZYNUnicodeString names;
  int result = read(ZYNUnicodeString(text), indexes, &names, &subIndexes, nullptr);
  std::printf("Range \"%s\": %d index(es), result %d (%s)\n", text.c_str(), indexes.Size(), result,
              result == 0 ? "every item read" : "syntax error");
  bool plain = true;
  for (int i = 1; i <= indexes.Size(); ++i) {
    std::printf("  %d", indexes[i]);
    if (subIndexes[i] != 0) std::printf(" #%d", subIndexes[i]);
    if (!names[i].IsNull()) std::printf(" [%s]", names[i].ToUTF8().c_str());
    std::printf("\n");
    plain = plain && subIndexes[i] == 0 && names[i].IsNull();
  }
  // Runs are written only without names and sub-indexes.
  ZYNUnicodeString written;
  if (plain)
    write(indexes, nullptr, nullptr, written, nullptr);
  else
    write(indexes, &names, &subIndexes, written, nullptr);
  std::printf("Written back: \"%s\"\n", written.ToUTF8().c_str());
  return 0;
}

}  // namespace host
