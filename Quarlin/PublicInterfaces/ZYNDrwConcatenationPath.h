// A search path: directories separated by ";", each of which may hold blanks
// around it and environment variables.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNListValZYNDrwDirectory.h"
#include "ZYNListValZYNDrwFile.h"
#include "ZYNUnicodeString.h"

class ZYNDrwConcatenationPath {
 public:
  ZYNDrwConcatenationPath() = default;
  // The text is stored unchanged.
  explicit ZYNDrwConcatenationPath(const ZYNUnicodeString& text) : _text(text) {}

  ZYNUnicodeString GetConcatenationPath() const { return _text; }
  // One directory per entry of the text, empty entries included, each with
  // the sub-path.
  void GetDirectories(const ZYNUnicodeString& subPath, ZYNListValZYNDrwDirectory* out) const;
  // The text becomes the full paths of the directories, in order.
  void SetDirectories(const ZYNListValZYNDrwDirectory& directories);
  // Every directory gets the sub-path appended (and its cleaned form).
  void AppendToPaths(const ZYNUnicodeString& subPath);
  // Drops the directories that do not exist.
  void RemoveInvalidDirectories();
  // The files with the extension found in the sub-path of the directories,
  // each relative path once: the first directory that holds it wins.
  // S_OK, or E_UNEXPECTED without a list.
  HRESULT GetFiles(const ZYNUnicodeString& subPath, ZYNListValZYNDrwFile* out, const ZYNUnicodeString& extension) const;

 private:
  ZYNUnicodeString _text;
};
