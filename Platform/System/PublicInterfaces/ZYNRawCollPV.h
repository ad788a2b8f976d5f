// A collection of raw pointers, counting from 1; it owns nothing.
#pragma once

#include <algorithm>
#include <vector>

class ZYNRawCollPV {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // Null out of range.
  void* operator[](int position) const {
    return position >= 1 && position <= Size() ? _items[static_cast<std::size_t>(position - 1)] : nullptr;
  }
  void Append(void* item) { _items.push_back(item); }
  // Removes the position (out of range: nothing).
  void RemovePosition(int position) {
    if (position >= 1 && position <= Size()) _items.erase(_items.begin() + (position - 1));
  }
  // How RemoveAll treats the storage: kept for reuse, or given back.
  enum MemoryHandling { KeepAllocation = 0, ReleaseAllocation = 1 };
  void RemoveAll(MemoryHandling handling = KeepAllocation) {
    _items.clear();
    if (handling == ReleaseAllocation) _items.shrink_to_fit();
  }
  // Sorts by a comparison of two items answering negative, 0 or positive;
  // n log n, and never out of the list whatever the comparison answers.
  void QuickSort(int (*compare)(const void*, const void*)) {
    std::stable_sort(_items.begin(), _items.end(), [compare](void* a, void* b) { return compare(a, b) < 0; });
  }
  void Reserve(int n) { _items.reserve(n > 0 ? static_cast<std::size_t>(n) : 0); }

 private:
  std::vector<void*> _items;
};
