// Shapes shared by the directory, file and search-path values.
#pragma once

#include "ZYNQrlAssertion.h"
#include "ZYNSysPath.h"
#include "ZYNUnicodeString.h"

// `path` and `name` joined by the platform; a failed join reports "BOOL IS
// FALSE" at the caller and gives an empty text.
inline ZYNUnicodeString ZYNQrlJoinPath(const ZYNUnicodeString& path, const ZYNUnicodeString& name, const char* file,
                                       int line) {
  ZYNUnicodeString joined(path);
  if (ZYNMakePath(joined, name) < 0) {
    ZYNQrlAssertionFailed(ZYNQrlKindFalse, "", file, line);
    return ZYNUnicodeString();
  }
  return joined;
}
#define ZYNQRL_JOIN_PATH(path, name) ZYNQrlJoinPath((path), (name), __FILE__, __LINE__)

// Sort order of relative paths: by their lower-case forms, and between texts
// that differ only in letter case by the exact text, so that the order agrees
// with exact equality (0 only for identical texts).
inline int ZYNQrlSortCompare(const ZYNUnicodeString& a, const ZYNUnicodeString& b) {
  ZYNUnicodeString lowerA(a), lowerB(b);
  lowerA.ToLower();
  lowerB.ToLower();
  int order = lowerA.u16().compare(lowerB.u16());
  if (order == 0) order = a.u16().compare(b.u16());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
