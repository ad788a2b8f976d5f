// An axis-aligned 2D box; empty until a point is added.
#pragma once

#include <algorithm>

#include "ZYNMathPlane.h"

class ZYN2DBoundingBox {
 public:
  ZYN2DBoundingBox() = default;
  ZYN2DBoundingBox(double xmin, double xmax, double ymin, double ymax)
      : _xmin(xmin), _xmax(xmax), _ymin(ymin), _ymax(ymax), _empty(false) {}
  bool IsEmpty() const { return _empty; }
  void AddPoint(const ZYNMathPoint2D& p) {
    if (_empty) {
      _xmin = _xmax = p.x;
      _ymin = _ymax = p.y;
      _empty = false;
    } else {
      _xmin = std::min(_xmin, p.x);
      _xmax = std::max(_xmax, p.x);
      _ymin = std::min(_ymin, p.y);
      _ymax = std::max(_ymax, p.y);
    }
  }
  double GetXMin() const { return _xmin; }
  double GetXMax() const { return _xmax; }
  double GetYMin() const { return _ymin; }
  double GetYMax() const { return _ymax; }
  bool operator==(const ZYN2DBoundingBox&) const = default;

 private:
  double _xmin = 0, _xmax = 0, _ymin = 0, _ymax = 0;
  bool _empty = true;
};
