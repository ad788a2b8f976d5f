// One directory of a search path with a sub-path below it.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNListValZYNDrwFile.h"
#include "ZYNUnicodeString.h"

class ZYNDrwDirectory {
 public:
  ZYNDrwDirectory() = default;
  // Both texts lose the blanks around them and have their variables
  // expanded; the path is then resolved to its real path. A path that ends up
  // empty names no directory at all (it is never taken as the current one).
  ZYNDrwDirectory(const ZYNUnicodeString& path, const ZYNUnicodeString& subPath);

  // Path and sub-path joined; empty when the path is empty or the join fails.
  ZYNUnicodeString GetPath() const;
  // Whether the joined directory can be opened; false without a path.
  bool Exist() const;
  // The entries of the joined directory ("." and ".." aside) whose extension
  // is `extension` (every entry when it is empty), in the directory's order:
  // S_OK, S_FALSE when the directory does not exist, E_FAIL when it cannot be
  // opened or read, E_UNEXPECTED without a list.
  HRESULT GetFiles(ZYNListValZYNDrwFile* out, const ZYNUnicodeString& extension) const;

  bool IsNull() const { return _path.IsNull() && _subPath.IsNull(); }

  // Equal when the sub-paths are identical; ordered like files, on the
  // lower-case sub-paths with the exact text deciding between case variants.
  bool operator==(const ZYNDrwDirectory& other) const;
  bool operator!=(const ZYNDrwDirectory& other) const { return !(*this == other); }
  bool operator<(const ZYNDrwDirectory& other) const;
  bool operator>(const ZYNDrwDirectory& other) const;

 private:
  ZYNUnicodeString _path;
  ZYNUnicodeString _subPath;
};
