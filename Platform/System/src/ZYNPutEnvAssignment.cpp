#include <cstring>
#include <string>

#include "ZYNEnv.h"

int ZYNPutEnv(const char* assignment) {
  if (!assignment) return -1;
  const char* equal = std::strchr(assignment, '=');
  if (!equal) return -1;
  // The value is copied: the caller's text may go away at once.
  const std::string name(assignment, equal);
  return ZYNPutEnv(name.c_str(), equal + 1);
}
