// A vector of component objects of one class, counted from 0; holds a
// reference to each.
#pragma once

#include <cstddef>
#include <vector>

#include "ZYNBaseUnknown.h"

template <class T>
class ZYNOmxVector {
 public:
  ZYNOmxVector() = default;
  ZYNOmxVector(const ZYNOmxVector& other) : _items(other._items) {
    for (T* item : _items) item->AddRef();
  }
  ZYNOmxVector& operator=(const ZYNOmxVector& other) {
    if (this != &other) {
      ZYNOmxVector copy(other);
      _items.swap(copy._items);
    }
    return *this;
  }
  ~ZYNOmxVector() { RemoveAll(); }

  int Size() const { return static_cast<int>(_items.size()); }
  // No reference added; null out of range.
  T* operator[](int index) const {
    return index >= 0 && index < Size() ? _items[static_cast<std::size_t>(index)] : nullptr;
  }
  // Null is not kept.
  void Append(T* item) {
    if (!item) return;
    item->AddRef();
    _items.push_back(item);
  }
  void RemoveAll() {
    std::vector<T*> items;
    items.swap(_items);
    for (T* item : items) item->Release();
  }

 private:
  std::vector<T*> _items;
};
