// Converts coordinates along a path of placed objects: the top of the path
// (its root) sees each object's 2D coordinates through the placements of the
// objects below the root, down to the leaf (ZYNIDibPosition2D; a capture
// instance without one is placed as its capture is; an object with none sits
// unmoved). Space sees the leaf's coordinates on the leaf's plane
// (ZYNIDibPosition3D: origin + x * first + y * second).
#pragma once

#include "ZYN3x3Matrix.h"
#include "ZYNMathPlane.h"
#include "ZYNPathElement.h"

class ZYNDibCoordConverter {
 public:
  // Reads the placements at once; a null path converts nothing.
  explicit ZYNDibCoordConverter(ZYNPathElement* path);

  // A new matrix from the leaf's coordinates to the top's (the caller
  // releases it), or null when a placement could not be read or is not
  // finite.
  ZYN3x3Matrix* LeafToTopMatrix() const;
  // E_FAIL, the output untouched, when the leaf-to-top placement is unknown
  // or cannot be inverted (a scale 0).
  HRESULT TopToLeaf(const ZYNMathPoint2D& top, ZYNMathPoint2D& leaf) const;
  // E_FAIL, the output untouched, when the leaf has no plane or the point
  // would not be finite.
  HRESULT LeafToSpace(const ZYNMathPoint2D& leaf, ZYNMathPoint& space) const;

 private:
  // father = (a c; b d) * own + (ox, oy)
  struct Placement {
    double a = 1, b = 0, c = 0, d = 1, ox = 0, oy = 0;
  };
  bool _placed = false;
  Placement _leafToTop;
  ZYNBaseUnknown_var _leaf;
};
