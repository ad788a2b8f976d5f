// Points, vectors and planes of the platform's mathematics.
#pragma once

#include "ZYNBaseUnknown.h"

struct ZYNMathPoint2D {
  double x = 0, y = 0;
  ZYNMathPoint2D() = default;
  ZYNMathPoint2D(double px, double py) : x(px), y(py) {}
  bool operator==(const ZYNMathPoint2D&) const = default;
};

struct ZYNMathVector {
  double x = 0, y = 0, z = 0;
  ZYNMathVector() = default;
  ZYNMathVector(double px, double py, double pz) : x(px), y(py), z(pz) {}
  explicit ZYNMathVector(const double c[3]) : x(c[0]), y(c[1]), z(c[2]) {}
  bool operator==(const ZYNMathVector&) const = default;

  double SquareNorm() const { return x * x + y * y + z * z; }
  double Norm() const;
  // Makes the vector of length 1. A null (or not finite) vector is left as
  // it is and E_FAIL is answered.
  HRESULT Normalize();

  ZYNMathVector operator+(const ZYNMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ZYNMathVector operator-(const ZYNMathVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  ZYNMathVector operator-() const { return {-x, -y, -z}; }
  ZYNMathVector operator*(double k) const { return {x * k, y * k, z * k}; }
  // Dot product.
  double operator*(const ZYNMathVector& v) const { return x * v.x + y * v.y + z * v.z; }
  // Cross product.
  ZYNMathVector operator^(const ZYNMathVector& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
};
inline ZYNMathVector operator*(double k, const ZYNMathVector& v) { return v * k; }

struct ZYNMathPoint {
  double x = 0, y = 0, z = 0;
  ZYNMathPoint() = default;
  ZYNMathPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
  explicit ZYNMathPoint(const double c[3]) : x(c[0]), y(c[1]), z(c[2]) {}
  bool operator==(const ZYNMathPoint&) const = default;

  double DistanceTo(const ZYNMathPoint& p) const { return (*this - p).Norm(); }

  ZYNMathPoint operator+(const ZYNMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ZYNMathPoint operator-(const ZYNMathVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  ZYNMathVector operator-(const ZYNMathPoint& p) const { return {x - p.x, y - p.y, z - p.z}; }
};

// A plane given by its origin and two directions. Its normal is the unit
// vector of first ^ second; a plane whose directions are parallel (or null)
// has a null normal, and every point then lies "on" it.
class ZYNMathPlane {
 public:
  ZYNMathPlane() : _first(1, 0, 0), _second(0, 1, 0) {}
  ZYNMathPlane(const ZYNMathPoint& origin, const ZYNMathVector& first, const ZYNMathVector& second)
      : _origin(origin), _first(first), _second(second) {}
  const ZYNMathPoint& GetOrigin() const { return _origin; }
  const ZYNMathVector& GetFirstDirection() const { return _first; }
  const ZYNMathVector& GetSecondDirection() const { return _second; }
  void SetOrigin(const ZYNMathPoint& origin) { _origin = origin; }
  bool operator==(const ZYNMathPlane&) const = default;

  ZYNMathVector GetNormal() const;
  // The signed distance from the plane to the point: positive on the side
  // the normal points to.
  double DistanceTo(const ZYNMathPoint& point) const;
  // The orthogonal projection of the point on the plane.
  ZYNMathPoint Project(const ZYNMathPoint& point) const;

 private:
  ZYNMathPoint _origin;
  ZYNMathVector _first;
  ZYNMathVector _second;
};
