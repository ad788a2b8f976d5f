/*
 * Holds a directory as a base path and a sub-path, and lists the entries in it. The constructor
 * expands both parts and resolves the base once; GetPath joins them, Exist tests the joined path
 * by opening it, and GetFiles reads it through a handle that closes itself. Comparisons use the
 * sub-path alone, so equal sub-paths under different bases count as equal.
 */
#include "ZYNDrwDirectory.h"

#include <memory>
#include <optional>

#include "ZYNQrlPathText.h"
#include "ZYNSysDirectory.h"

namespace {
struct CloseDirectory {
  void operator()(ZYNDirectoryStream* directory) const { ZYNCloseDirectory(directory); }
};
using OpenDirectory = std::unique_ptr<ZYNDirectoryStream, CloseDirectory>;

OpenDirectory Open(const ZYNUnicodeString& path) {
  ZYNDirectoryStream* directory = nullptr;
  if (FAILED(ZYNOpenDirectory(path, &directory))) return OpenDirectory();
  return OpenDirectory(directory);
}
}  // namespace

ZYNDrwDirectory::ZYNDrwDirectory(const ZYNUnicodeString& path, const ZYNUnicodeString& subPath)
    : _path(ZYNExpandString(path.Strip())), _subPath(ZYNExpandString(subPath.Strip())) {
  // An empty entry of a search path ("a;;b", "a;") is no directory: resolving
  // it, or later joining the sub-path to it, would point into the process's
  // current directory.
  if (_path.IsNull()) return;
  // When resolving fails or yields nothing, _path keeps its expanded form.
  std::optional<ZYNUnicodeString> real;
  if (ZYNGetRealPath(_path, real) < 0)
    ZYNQRL_ASSERT_FALSE();
  else if (!real)
    ZYNQRL_ASSERT_POINTER();
  else
    _path = *real;
}

ZYNUnicodeString ZYNDrwDirectory::GetPath() const {
  if (_path.IsNull()) return ZYNUnicodeString();
  return ZYNQRL_JOIN_PATH(_path, _subPath);
}

bool ZYNDrwDirectory::Exist() const {
  if (_path.IsNull()) return false;
  ZYNUnicodeString full = GetPath();
  return !full.IsNull() && Open(full) != nullptr;
}

HRESULT ZYNDrwDirectory::GetFiles(ZYNListValZYNDrwFile* out, const ZYNUnicodeString& extension) const {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  out->RemoveAll();
  // A directory that cannot be opened gives S_FALSE and an empty list; E_FAIL is left for trouble
  // after this check.
  if (!Exist()) return S_FALSE;
  OpenDirectory directory = Open(GetPath());
  if (!directory) return E_FAIL;
  static const ZYNUnicodeString self("."), parent("..");
  ZYNUnicodeString name;
  for (;;) {
    HRESULT hr = ZYNReadDirectory(directory.get(), name);
    if (hr == S_FALSE) break;
    if (FAILED(hr)) {
      // A partial listing would pass for a complete one.
      out->RemoveAll();
      return E_FAIL;
    }
    if (name == self || name == parent) continue;
    ZYNDrwFile file(_path, _subPath, name);
    // A null extension lets each entry through. Otherwise the entry's extension must give a
    // Compare result of 2, which operator== also takes as equality.
    if (extension.IsNull() || file.GetExtension().Compare(extension) == 2) out->Append(file);
  }
  return S_OK;
}

bool ZYNDrwDirectory::operator==(const ZYNDrwDirectory& other) const { return _subPath.Compare(other._subPath) == 2; }

bool ZYNDrwDirectory::operator<(const ZYNDrwDirectory& other) const {
  return ZYNQrlSortCompare(_subPath, other._subPath) < 0;
}

bool ZYNDrwDirectory::operator>(const ZYNDrwDirectory& other) const {
  return ZYNQrlSortCompare(_subPath, other._subPath) > 0;
}
