// Value lists of the platform. ZYNListVal lists and ZYNRawColl collections
// count from 1; ZYNOmxBaseVector counts from 0.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<ZYNVar<T>> : std::true_type {};

template <class T>
class ZYNListVal {
 public:
  ZYNListVal() = default;
  ZYNListVal(std::initializer_list<T> values) : _items(values) {}

  int Size() const { return static_cast<int>(_items.size()); }
  // 1-based access; a position out of range is a caller's error.
  T& operator[](int position) { return _items.at(Index(position)); }
  const T& operator[](int position) const { return _items.at(Index(position)); }

  void Append(const T& value) { _items.push_back(value); }
  void Append(const ZYNListVal& other) {
    if (&other == this) {
      std::vector<T> copy(_items);
      _items.insert(_items.end(), copy.begin(), copy.end());
    } else {
      _items.insert(_items.end(), other._items.begin(), other._items.end());
    }
  }
  // Inserts so that the value ends up at `position` (1 to Size()+1).
  void InsertAt(int position, const T& value) {
    if (position < 1 || position > Size() + 1) throw std::out_of_range("ZYNListVal::InsertAt");
    _items.insert(_items.begin() + (position - 1), value);
  }
  // Position of the first element equal to `value` from `from` on, 0 if none.
  int Locate(const T& value, int from = 1) const {
    for (int i = std::max(from, 1); i <= Size(); ++i)
      if (_items[static_cast<std::size_t>(i - 1)] == value) return i;
    return 0;
  }
  void RemovePosition(int position) { _items.erase(_items.begin() + static_cast<long>(Index(position))); }
  // Removes every element equal to `value`; gives how many went.
  int RemoveValue(const T& value) {
    auto before = _items.size();
    std::erase_if(_items, [&](const T& v) { return v == value; });
    return static_cast<int>(before - _items.size());
  }
  // Keeps the first of equal elements, in order; gives how many went.
  int RemoveDuplicates() {
    std::vector<T> kept;
    kept.reserve(_items.size());
    if constexpr (IsHandle<T>::value) {
      // Handles are equal when they denote one component: hash identities.
      std::unordered_set<const ZYNBaseUnknown*> seen;
      for (const T& v : _items)
        if (seen.insert(v.get() ? v.get()->Identity() : nullptr).second) kept.push_back(v);
    } else {
      for (const T& v : _items)
        if (std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
    }
    int removed = static_cast<int>(_items.size() - kept.size());
    _items.swap(kept);
    return removed;
  }
  void RemoveAll() { _items.clear(); }
  // Sorts the items in place: `compare` answers negative, 0 or positive;
  // items that compare equal keep no defined order.
  void QuickSort(int (*compare)(T*, T*)) {
    std::sort(_items.begin(), _items.end(), [compare](T& a, T& b) { return compare(&a, &b) < 0; });
  }
  void Swap(int a, int b) { std::swap(_items.at(Index(a)), _items.at(Index(b))); }
  void Reserve(int n) { _items.reserve(n > 0 ? static_cast<std::size_t>(n) : 0); }

  bool operator==(const ZYNListVal& o) const { return _items == o._items; }

  // Standard iteration for the stand-in and tests.
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  std::vector<T>& Items() { return _items; }
  const std::vector<T>& Items() const { return _items; }

 private:
  std::size_t Index(int position) const {
    if (position < 1 || position > Size()) throw std::out_of_range("ZYNListVal position");
    return static_cast<std::size_t>(position - 1);
  }
  std::vector<T> _items;
};

using ZYNListValZYNUnicodeString = ZYNListVal<ZYNUnicodeString>;
using ZYNListValZYNString = ZYNListVal<ZYNString>;
using ZYNListValZYNBaseUnknown_var = ZYNListVal<ZYNBaseUnknown_var>;
using ZYNRawCollint = ZYNListVal<int>;
using ZYNRawColldouble = ZYNListVal<double>;
using ZYNListOfDouble = ZYNListVal<double>;
using ZYNListOfInt = ZYNListVal<int>;

// Pointer list: holds pointers without owning them.
template <class T>
using ZYNListPtr = ZYNListVal<T*>;
using ZYNListPtrZYNBaseUnknown = ZYNListPtr<ZYNBaseUnknown>;

// Vector of component objects counted from 0; holds a reference to each.
class ZYNOmxBaseVector {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  ZYNBaseUnknown* operator[](int index) const { return _items.at(static_cast<std::size_t>(index)).get(); }
  void Append(ZYNBaseUnknown* object) { _items.emplace_back(object); }
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<ZYNBaseUnknown_var> _items;
};
