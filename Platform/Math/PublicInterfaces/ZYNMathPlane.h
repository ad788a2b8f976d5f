// Points, vectors and planes of the platform's mathematics.
#pragma once

struct ZYNMathPoint2D {
  double x = 0, y = 0;
  ZYNMathPoint2D() = default;
  ZYNMathPoint2D(double px, double py) : x(px), y(py) {}
  bool operator==(const ZYNMathPoint2D&) const = default;
};

struct ZYNMathPoint {
  double x = 0, y = 0, z = 0;
  ZYNMathPoint() = default;
  ZYNMathPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
  explicit ZYNMathPoint(const double c[3]) : x(c[0]), y(c[1]), z(c[2]) {}
  bool operator==(const ZYNMathPoint&) const = default;
};

struct ZYNMathVector {
  double x = 0, y = 0, z = 0;
  ZYNMathVector() = default;
  ZYNMathVector(double px, double py, double pz) : x(px), y(py), z(pz) {}
  explicit ZYNMathVector(const double c[3]) : x(c[0]), y(c[1]), z(c[2]) {}
  bool operator==(const ZYNMathVector&) const = default;
};

// A plane given by its origin and two directions.
class ZYNMathPlane {
 public:
  ZYNMathPlane() : _first(1, 0, 0), _second(0, 1, 0) {}
  ZYNMathPlane(const ZYNMathPoint& origin, const ZYNMathVector& first, const ZYNMathVector& second)
      : _origin(origin), _first(first), _second(second) {}
  const ZYNMathPoint& GetOrigin() const { return _origin; }
  const ZYNMathVector& GetFirstDirection() const { return _first; }
  const ZYNMathVector& GetSecondDirection() const { return _second; }
  bool operator==(const ZYNMathPlane&) const = default;

 private:
  ZYNMathPoint _origin;
  ZYNMathVector _first;
  ZYNMathVector _second;
};
