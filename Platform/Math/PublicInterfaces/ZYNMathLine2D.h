// Infinite lines of the plane: an origin and a direction.
#pragma once

#include "ZYNMathVector2D.h"

class ZYNMathLine2D {
 public:
  // The line through the origin along the first axis.
  ZYNMathLine2D() : _direction(1, 0) {}
  // The line through both points, directed from the first to the second.
  ZYNMathLine2D(const ZYNMathPoint2D& first, const ZYNMathPoint2D& second)
      : _origin(first), _direction(second - first) {}

  void SetOrigin(const ZYNMathPoint2D& origin) { _origin = origin; }
  void SetDirection(const ZYNMathVector2D& direction) { _direction = direction; }
  const ZYNMathPoint2D& GetOrigin() const { return _origin; }
  const ZYNMathVector2D& GetDirection() const { return _direction; }

  // A line whose direction is zero is its origin alone: distances and
  // projections are then taken to the origin.
  double DistanceTo(const ZYNMathPoint2D& point) const;
  // The foot of the perpendicular from the point.
  ZYNMathPoint2D Project(const ZYNMathPoint2D& point) const;

 private:
  ZYNMathPoint2D _origin;
  ZYNMathVector2D _direction;
};
