// A collection of raw pointers, counting from 1; it owns nothing.
#pragma once

#include <vector>

class ZYNRawCollPV {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // Null out of range.
  void* operator[](int position) const {
    return position >= 1 && position <= Size() ? _items[static_cast<std::size_t>(position - 1)] : nullptr;
  }
  void Append(void* item) { _items.push_back(item); }
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<void*> _items;
};
