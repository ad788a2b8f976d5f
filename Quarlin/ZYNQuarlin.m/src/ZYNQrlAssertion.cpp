/*
 * Turns a failed check into one line of text with its kind, detail, source and line number. The
 * text goes to ZYNSysLogError, but at the development stage it is first written to stderr and
 * passed to ZYNSysLogAbend.
 */
#include "ZYNQrlAssertion.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ZYNSysLog.h"

namespace {
// The source as the library names it: the path below the framework
// directory, without extension ("ZYNQuarlin.m/src/ZYNQrlViewBoxTools").
std::string SourceName(const char* file) {
  std::string path = file ? file : "";
  std::size_t at = path.rfind("Quarlin/");
  if (at != std::string::npos) path.erase(0, at + std::strlen("Quarlin/"));
  std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  // A dot counts only after the last slash: the one in "ZYNQuarlin.m" belongs to a directory and
  // stays.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
  return path;
}
}  // namespace

void ZYNQrlAssertionFailed(const char* kind, const char* detail, const char* file, int line) {
  char buffer[288];
  // The precisions cap the text at 247 characters even with an 11-character line number, so it
  // fits the buffer uncut.
  std::snprintf(buffer, sizeof buffer, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind ? kind : "",
                detail ? detail : "", SourceName(file).c_str(), line);
  if (ZYNDevelopmentStage()) {
    std::fputs(buffer, stderr);
    std::fflush(stderr);
    ZYNSysLogAbend(buffer);
  }
  ZYNSysLogError(buffer);
}
