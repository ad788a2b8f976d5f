// A 2D polygon of the polygon operators: faces, each bounded by loops (the
// first loop of a face is its outer boundary, the others are holes), each
// loop a cycle of vertices. Polygons are made by the operators and belong to
// whoever receives them, who deletes them.
#pragma once

#include <vector>

#include "ZYNMathPlane.h"

class ZYNPolyVertex2D {
 public:
  explicit ZYNPolyVertex2D(const ZYNMathPoint2D& position) : _position(position) {}

 private:
  // The polygon reads positions for its callers; the operators read them
  // for their computations.
  friend class ZYNPolyPolygon2D;
  friend struct ZYNPolyGeometry;
  ZYNMathPoint2D _position;
};

class ZYNPolyLoop2D {
 public:
  std::vector<ZYNPolyVertex2D> vertices;
};

class ZYNPolyFace2D {
 public:
  std::vector<ZYNPolyLoop2D> loops;
};

class ZYNPolyPolygon2D {
 public:
  ZYNPolyPolygon2D();
  ZYNPolyPolygon2D(const ZYNPolyPolygon2D& other);
  ZYNPolyPolygon2D& operator=(const ZYNPolyPolygon2D&) = delete;
  ~ZYNPolyPolygon2D();

  // How the outer loops turn: 1 counter-clockwise, 2 clockwise, 0 not
  // known. The operators read the loops by it; a polygon whose orientation
  // is not known cannot be combined.
  enum { OrientationUnknown = 0, OrientationCCW = 1, OrientationCW = 2 };
  int GetOrientation() const { return _orientation; }
  void SetOrientation(int orientation) { _orientation = orientation; }

  // E_INVALIDARG for a null vertex or one of another polygon; E_FAIL when
  // the position cannot be read.
  HRESULT GetVertexPosition(const ZYNPolyVertex2D* vertex, ZYNMathPoint2D& position) const;

  // Platform side: the operators build and read the faces directly.
  std::vector<ZYNPolyFace2D>& Faces() { return _faces; }
  const std::vector<ZYNPolyFace2D>& Faces() const { return _faces; }

 private:
  bool Holds(const ZYNPolyVertex2D* vertex) const;
  std::vector<ZYNPolyFace2D> _faces;
  int _orientation = OrientationUnknown;
};
