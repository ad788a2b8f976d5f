// The platform's own checks: a failed one writes "CHECK FAILED: <text>" to the
// error log and the caller goes on along its failure path.
#pragma once

// 1 when `condition` holds; otherwise logs `text` and answers 0.
int ZYNSysCheck(bool condition, const char* text);
// 1 when `pointer` is not null; otherwise logs `text` and answers 0.
inline int ZYNSysCheckPointer(const void* pointer, const char* text) { return ZYNSysCheck(pointer != nullptr, text); }
