/*
 * Keeps a list of directories as one text of paths joined by ";" and turns it into directory
 * objects and back. An edit splits _text into a list, changes the list and joins it again, so
 * _text carries the result from one call to the next. The file search walks the same split list
 * from first to last.
 */
#include "ZYNDrwConcatenationPath.h"

#include <string>
#include <unordered_set>

#include "ZYNQrlAssertion.h"

void ZYNDrwConcatenationPath::GetDirectories(const ZYNUnicodeString& subPath, ZYNListValZYNDrwDirectory* out) const {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  out->RemoveAll();
  if (_text.IsNull()) return;
  static const ZYNUnicodeString separator(";");
  int length = _text.GetLengthInChar();
  int start = 0;
  for (;;) {
    int next = _text.SearchSubString(separator, start);
    int end = next < 0 ? length : next;
    // A piece between two separators is kept even when empty: "a;;b" gives the ranges (0,1), (2,0)
    // and (3,1), hence three directories.
    out->Append(ZYNDrwDirectory(_text.SubString(start, end - start), subPath));
    if (next < 0) break;
    start = next + 1;
  }
}

void ZYNDrwConcatenationPath::SetDirectories(const ZYNListValZYNDrwDirectory& directories) {
  ZYNUnicodeString text;
  for (int i = 1; i <= directories.Size(); ++i) {
    if (i > 1) text.Append(ZYNUnicodeString(";"));
    text.Append(directories[i].GetPath());
  }
  _text = text;
}

void ZYNDrwConcatenationPath::AppendToPaths(const ZYNUnicodeString& subPath) {
  ZYNListValZYNDrwDirectory directories;
  GetDirectories(subPath, &directories);
  SetDirectories(directories);
}

// Positions start at 1 and the walk goes backwards, so a removal does not shift the entries still
// to be tested.
void ZYNDrwConcatenationPath::RemoveInvalidDirectories() {
  ZYNListValZYNDrwDirectory directories;
  GetDirectories(ZYNUnicodeString(), &directories);
  for (int i = directories.Size(); i >= 1; --i)
    if (!directories[i].Exist()) directories.RemovePosition(i);
  SetDirectories(directories);
}

HRESULT ZYNDrwConcatenationPath::GetFiles(const ZYNUnicodeString& subPath, ZYNListValZYNDrwFile* out,
                                          const ZYNUnicodeString& extension) const {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  out->RemoveAll();
  ZYNListValZYNDrwDirectory directories;
  GetDirectories(subPath, &directories);
  // Files are equal when their relative paths are identical: a set of those
  // keeps the check for an earlier equal file constant per file.
  std::unordered_set<std::u16string> taken;
  ZYNListValZYNDrwFile files;
  for (int i = 1; i <= directories.Size(); ++i) {
    // A directory that cannot be listed is skipped and the result stays S_OK. Of equal files, the
    // one from the earlier directory is kept.
    if (FAILED(directories[i].GetFiles(&files, extension))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    for (const ZYNDrwFile& file : files)
      if (taken.insert(file.GetRelativePath().u16()).second) out->Append(file);
  }
  return S_OK;
}
