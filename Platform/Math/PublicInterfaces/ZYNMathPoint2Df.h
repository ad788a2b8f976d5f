// A 2D point of single-precision coordinates.
#pragma once

struct ZYNMathPoint2Df {
  float x = 0, y = 0;
  ZYNMathPoint2Df() = default;
  ZYNMathPoint2Df(float px, float py) : x(px), y(py) {}
  bool operator==(const ZYNMathPoint2Df&) const = default;
};
