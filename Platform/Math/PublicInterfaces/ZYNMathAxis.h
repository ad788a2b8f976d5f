// An axis system: an origin and three directions, kept as given (neither
// normalised nor made orthogonal).
#pragma once

#include "ZYNMathPlane.h"

class ZYNMathAxis {
 public:
  // The absolute axis system.
  ZYNMathAxis() : _first(1, 0, 0), _second(0, 1, 0), _third(0, 0, 1) {}
  ZYNMathAxis(const ZYNMathPoint& origin, const ZYNMathVector& first, const ZYNMathVector& second,
              const ZYNMathVector& third)
      : _origin(origin), _first(first), _second(second), _third(third) {}

  const ZYNMathPoint& GetOrigin() const { return _origin; }
  const ZYNMathVector& GetFirstDirection() const { return _first; }
  const ZYNMathVector& GetSecondDirection() const { return _second; }
  const ZYNMathVector& GetThirdDirection() const { return _third; }
  bool operator==(const ZYNMathAxis&) const = default;

 private:
  ZYNMathPoint _origin;
  ZYNMathVector _first;
  ZYNMathVector _second;
  ZYNMathVector _third;
};
