// Where a virtual operation sits in its interface's table of operations:
// operations known only by their position must keep that position.
#pragma once

#include <cstddef>
#include <cstring>

#include "ZYNBaseUnknown.h"

namespace zyntest {

// Table index of a virtual operation, as the Itanium C++ ABI encodes a
// pointer to a virtual member function (one plus the byte offset in the
// table); -1 for an operation that is not virtual.
template <class F>
long TableIndex(F pointer) {
  static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  std::memcpy(words, &pointer, sizeof words);
  if ((words[0] & 1) == 0) return -1;
  return static_cast<long>((words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

// The first operation an interface adds after those of ZYNBaseUnknown.
class SlotProbe : public ZYNBaseUnknown {
 public:
  virtual void First() {}
};

// The position of the operation counted from 1 after those of
// ZYNBaseUnknown; -1 when it is not virtual.
template <class F>
long Position(F pointer) {
  const long index = TableIndex(pointer);
  return index < 0 ? -1 : index - TableIndex(&SlotProbe::First) + 1;
}

}  // namespace zyntest
