// A straight line segment.
#pragma once

#include "ZYN2DRep.h"

class ZYN2DLineRep : public ZYN2DRep {
 public:
  // From (x1, y1) to (x2, y2); null when the platform cannot make it.
  static ZYN2DLineRep* CreateRep(float x1, float y1, float x2, float y2);

  void GetPoints(float (&start)[2], float (&end)[2]) const;
  ZYN2DBoundingBox GetBoundingBox() const override;

 private:
  ZYN2DLineRep(float x1, float y1, float x2, float y2) : _points{x1, y1, x2, y2} {}
  float _points[4];
};
