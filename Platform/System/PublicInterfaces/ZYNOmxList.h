// A list of interface pointers counted from 0; holds a reference to each.
#pragma once

#include <vector>

#include "ZYNBaseUnknown.h"

template <class T>
class ZYNOmxList {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // No reference added; null out of range.
  T* operator[](int index) const {
    return index >= 0 && index < Size() ? _items[static_cast<std::size_t>(index)].get() : nullptr;
  }
  void Append(T* item) {
    if (item) _items.emplace_back(item);
  }
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<ZYNVar<T>> _items;
};
