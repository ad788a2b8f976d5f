// Walks the faces of a polygon.
#pragma once

#include "ZYNPolyPolygon2D.h"

class ZYNPolyFaceIter2D {
 public:
  // A null polygon gives nothing.
  explicit ZYNPolyFaceIter2D(const ZYNPolyPolygon2D* over) : _over(over) {}
  // The first element (null when there is none), then each next one, then null.
  const ZYNPolyFace2D* Begin();
  const ZYNPolyFace2D* Next();

 private:
  const ZYNPolyPolygon2D* _over;
  std::size_t _next = 0;
};
