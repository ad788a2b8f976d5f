// Walks the vertices of a loop, in their order.
#pragma once

#include "ZYNPolyPolygon2D.h"

class ZYNPolyLoopVertexIter2D {
 public:
  // A null loop gives nothing.
  explicit ZYNPolyLoopVertexIter2D(const ZYNPolyLoop2D* over) : _over(over) {}
  // The first element (null when there is none), then each next one, then null.
  const ZYNPolyVertex2D* Begin();
  const ZYNPolyVertex2D* Next();

 private:
  const ZYNPolyLoop2D* _over;
  std::size_t _next = 0;
};
