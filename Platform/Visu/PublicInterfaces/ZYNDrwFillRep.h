// The drafting fills over a closed polygon (x, y pairs): what they share.
#pragma once

#include <vector>

#include "ZYN2DRep.h"

class ZYNDrwFillRep : public ZYN2DRep {
 public:
  ZYN2DBoundingBox GetBoundingBox() const override;
  const std::vector<float>& GetPolygon() const { return _points; }

 protected:
  ZYNDrwFillRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes);

 private:
  std::vector<float> _points;
};
