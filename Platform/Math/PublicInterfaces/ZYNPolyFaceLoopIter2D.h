// Walks the loops of a face, the outer boundary first.
#pragma once

#include "ZYNPolyPolygon2D.h"

class ZYNPolyFaceLoopIter2D {
 public:
  // A null face gives nothing.
  explicit ZYNPolyFaceLoopIter2D(const ZYNPolyFace2D* over) : _over(over) {}
  // The first element (null when there is none), then each next one, then null.
  const ZYNPolyLoop2D* Begin();
  const ZYNPolyLoop2D* Next();

 private:
  const ZYNPolyFace2D* _over;
  std::size_t _next = 0;
};
