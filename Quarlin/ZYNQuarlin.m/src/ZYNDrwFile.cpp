/*
 * Holds a file's location as directory, sub path and name, and joins them into paths on request.
 * Equality and sort order compare relative paths, so two files that differ in directory alone
 * count as equal.
 */
#include "ZYNDrwFile.h"

#include "ZYNQrlPathText.h"

ZYNDrwFile::ZYNDrwFile(const ZYNUnicodeString& directory, const ZYNUnicodeString& subPath, const ZYNUnicodeString& name)
    : _directory(directory), _subPath(subPath), _name(name) {}

ZYNUnicodeString ZYNDrwFile::GetPath() const {
  ZYNUnicodeString directory = ZYNQRL_JOIN_PATH(_directory, _subPath);
  // An empty join was a failure already reported: do not make a path of the name alone.
  if (directory.IsNull() && !(_directory.IsNull() && _subPath.IsNull())) return ZYNUnicodeString();
  return ZYNQRL_JOIN_PATH(directory, _name);
}

ZYNUnicodeString ZYNDrwFile::GetDirectory() const { return ZYNQRL_JOIN_PATH(_directory, _subPath); }

ZYNUnicodeString ZYNDrwFile::GetRelativePath() const { return ZYNQRL_JOIN_PATH(_subPath, _name); }

ZYNUnicodeString ZYNDrwFile::GetBaseName() const {
  // The last dot counts: "Part.v2.txt" has it at index 7, so the base name is "Part.v2" and the
  // extension ".txt".
  int dot = _name.SearchSubString(".", _name.GetLengthInChar(), ZYNUnicodeString::ZYNSearchModeBackward);
  return dot < 0 ? _name : _name.SubString(0, dot);
}

ZYNUnicodeString ZYNDrwFile::GetExtension() const {
  int dot = _name.SearchSubString(".", _name.GetLengthInChar(), ZYNUnicodeString::ZYNSearchModeBackward);
  // Without a dot the answer is a lone ".", not an empty string, while GetBaseName gives the whole
  // name.
  return dot < 0 ? ZYNUnicodeString(".") : _name.SubString(dot, _name.GetLengthInChar() - dot);
}

bool ZYNDrwFile::operator==(const ZYNDrwFile& other) const {
  return GetRelativePath().Compare(other.GetRelativePath()) == 2;
}

int ZYNDrwFile::SortCompare(const ZYNDrwFile& other) const {
  return ZYNQrlSortCompare(GetRelativePath(), other.GetRelativePath());
}
