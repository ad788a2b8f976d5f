// The library's assertion helper: reports a failed check through the
// platform's logs; the caller then goes on along its failure path.
#pragma once

#include "ZYNBaseUnknown.h"

// Kinds of failed checks.
inline constexpr const char* ZYNQrlKindPointer = "ON POINTER ";
inline constexpr const char* ZYNQrlKindFalse = "BOOL IS FALSE";
inline constexpr const char* ZYNQrlDetailNullHandler = "NULL handler";

// Formats ">> ASSERTION FAILED kind: detail [File: file:line].<<" (at most 287
// characters). In the development stage it is printed and the process stops
// through the abend log; otherwise it goes to the error log.
void ZYNQrlAssertionFailed(const char* kind, const char* detail, const char* file, int line);

#define ZYNQRL_ASSERT(kind, detail) ZYNQrlAssertionFailed((kind), (detail), __FILE__, __LINE__)
// An interface query gave nothing.
#define ZYNQRL_ASSERT_NULL_HANDLER() ZYNQRL_ASSERT(ZYNQrlKindPointer, ZYNQrlDetailNullHandler)
// A null pointer.
#define ZYNQRL_ASSERT_POINTER() ZYNQRL_ASSERT(ZYNQrlKindPointer, "")
// A false condition.
#define ZYNQRL_ASSERT_FALSE() ZYNQRL_ASSERT(ZYNQrlKindFalse, "")

// Queries the interface; reports the null-handler assertion when the object
// does not answer it.
template <class Itf>
ZYNVar<Itf> ZYNQrlQueryOrAssert(ZYNBaseUnknown* object, const char* file, int line) {
  ZYNVar<Itf> handle(object);
  if (!handle) ZYNQrlAssertionFailed(ZYNQrlKindPointer, ZYNQrlDetailNullHandler, file, line);
  return handle;
}
#define ZYNQRL_QUERY(Itf, object) ZYNQrlQueryOrAssert<Itf>((object), __FILE__, __LINE__)
