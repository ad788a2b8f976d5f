// Path texts of the system runtime: joining, variable expansion and real-path
// resolution. Paths are Linux paths; the separator is '/'.
#pragma once

#include <optional>

#include "ZYNUnicodeString.h"

// The longest path the system accepts, in bytes of its UTF-8 form.
inline constexpr int ZYNMaxPathLength = 4095;

// Appends `name` to `path` in place with one separator between them (none when
// either is empty). Answers 0, or a negative code when the result would be
// longer than ZYNMaxPathLength or holds a NUL character; `path` is then left
// unchanged.
int ZYNMakePath(ZYNUnicodeString& path, const ZYNUnicodeString& name);

// Replaces every "$NAME" and "${NAME}" by the value of that environment
// variable. A variable that is not set stays as written, so that it can never
// turn a path into another existing one; values are not expanded again.
ZYNUnicodeString ZYNExpandString(const ZYNUnicodeString& text);

// The absolute path with every link, "." and ".." resolved. Answers 0 and
// fills `realPath`, or a negative code when the path does not exist, cannot be
// searched, is empty or too long.
int ZYNGetRealPath(const ZYNUnicodeString& path, std::optional<ZYNUnicodeString>& realPath);
