/*
 * Holds three independent helpers: a check that reports a failure without stopping the program, a
 * metaclass lookup by name, and the extraction of a file extension.
 */
#include "ZYNSysCheck.h"

#include <string>

#include "SimJournal.h"
#include "ZYNQueryMetaObject.h"
#include "ZYNSysFileName.h"
#include "ZYNSysLog.h"

int ZYNSysCheck(bool condition, const char* text) {
  if (condition) return 1;
  std::string line = std::string("CHECK FAILED: ") + (text ? text : "");
  sim::Journal::Record("check", {{"text", text ? text : ""}});
  ZYNSysLogError(line.c_str());
  return 0;
}

HRESULT QueryMetaObject(const char* className, const ZYNMetaClass*& meta) {
  meta = ZYNMetaClass::Find(className);
  return meta ? S_OK : E_FAIL;
}

ZYNUnicodeString GetFileExtension(const ZYNUnicodeString& name) {
  const std::u16string& text = name.u16();
  std::size_t slash = text.find_last_of(u'/');
  std::size_t start = slash == std::u16string::npos ? 0 : slash + 1;
  std::size_t dot = text.find_last_of(u'.');
  // A leading dot belongs to the name and a dot in a directory does not count: "/a/.rc",
  // "dir.x/file" and "a." give an empty string, "a.tar.gz" gives "gz".
  if (dot == std::u16string::npos || dot <= start || dot + 1 >= text.size()) return ZYNUnicodeString();
  return ZYNUnicodeString(text.substr(dot + 1));
}
