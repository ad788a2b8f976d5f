// An axis-aligned 2D box of four floats, xmin, xmax, ymin, ymax. A box whose
// minimum exceeds its maximum on either axis is empty; the default box is.
#pragma once

#include <cfloat>

class ZYN2DBoundingBox {
 public:
  ZYN2DBoundingBox() = default;
  ZYN2DBoundingBox(float xmin, float xmax, float ymin, float ymax)
      : _xmin(xmin), _xmax(xmax), _ymin(ymin), _ymax(ymax) {}

  void GetParameter(float& xmin, float& xmax, float& ymin, float& ymax) const {
    xmin = _xmin;
    xmax = _xmax;
    ymin = _ymin;
    ymax = _ymax;
  }
  int IsEmpty() const { return _xmin > _xmax || _ymin > _ymax ? 1 : 0; }

  // Union: an empty box adds nothing, and adding to an empty box copies.
  ZYN2DBoundingBox& operator+=(const ZYN2DBoundingBox& other) {
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return *this = other;
    if (other._xmin < _xmin) _xmin = other._xmin;
    if (other._xmax > _xmax) _xmax = other._xmax;
    if (other._ymin < _ymin) _ymin = other._ymin;
    if (other._ymax > _ymax) _ymax = other._ymax;
    return *this;
  }
  bool operator==(const ZYN2DBoundingBox&) const = default;

 private:
  float _xmin = FLT_MAX;
  float _xmax = -FLT_MAX;
  float _ymin = FLT_MAX;
  float _ymax = -FLT_MAX;
};
