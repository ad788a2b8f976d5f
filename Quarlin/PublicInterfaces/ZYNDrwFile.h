// One file (or sub-directory entry) found in a directory of a search path.
#pragma once

#include "ZYNUnicodeString.h"

class ZYNDrwFile {
 public:
  ZYNDrwFile() = default;
  // The fields are stored unchanged.
  ZYNDrwFile(const ZYNUnicodeString& directory, const ZYNUnicodeString& subPath, const ZYNUnicodeString& name);

  // Directory, sub-path and name joined; empty (after an assertion) when a
  // join fails.
  ZYNUnicodeString GetPath() const;
  // Directory and sub-path joined.
  ZYNUnicodeString GetDirectory() const;
  // Sub-path and name joined: what identifies the file along a search path.
  ZYNUnicodeString GetRelativePath() const;
  ZYNUnicodeString GetFileName() const { return _name; }
  // The name up to its last "."; the whole name when it has none.
  ZYNUnicodeString GetBaseName() const;
  // From the last "." of the name to its end; "." when the name has none.
  ZYNUnicodeString GetExtension() const;

  bool IsNull() const { return _name.IsNull(); }

  // Equal when the relative paths are identical. The order is that of the
  // lower-case relative paths; relative paths that differ only in letter case
  // are ordered by their exact text, so that exactly one of <, == and > holds.
  bool operator==(const ZYNDrwFile& other) const;
  bool operator!=(const ZYNDrwFile& other) const { return !(*this == other); }
  bool operator<(const ZYNDrwFile& other) const { return SortCompare(other) < 0; }
  bool operator>(const ZYNDrwFile& other) const { return SortCompare(other) > 0; }
  // Negative, zero (equal) or positive, by the order above.
  int SortCompare(const ZYNDrwFile& other) const;

 private:
  ZYNUnicodeString _directory;
  ZYNUnicodeString _subPath;
  ZYNUnicodeString _name;
};
