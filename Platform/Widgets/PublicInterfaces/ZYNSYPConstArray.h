// A read-only array of values, counting from 0, that refers to storage its
// creator keeps alive.
#pragma once

#include <vector>

template <class T>
class ZYNSYPConstArray {
 public:
  ZYNSYPConstArray() = default;
  ZYNSYPConstArray(const T* values, int length) : _values(values), _length(values && length > 0 ? length : 0) {}
  ZYNSYPConstArray(const std::vector<T>& values) : _values(values.data()), _length(static_cast<int>(values.size())) {}

  int GetLength() const { return _length; }
  const T& operator[](int i) const { return _values[i]; }
  const T* begin() const { return _values; }
  const T* end() const { return _values + _length; }

 private:
  const T* _values = nullptr;
  int _length = 0;
};
