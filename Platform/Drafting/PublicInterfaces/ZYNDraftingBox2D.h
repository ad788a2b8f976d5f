// A 2D box of doubles handed out by the generative services.
#pragma once

class ZYNDraftingBox2D {
 public:
  ZYNDraftingBox2D(double xmin, double xmax, double ymin, double ymax);
  ~ZYNDraftingBox2D();
  ZYNDraftingBox2D(const ZYNDraftingBox2D& other);
  ZYNDraftingBox2D& operator=(const ZYNDraftingBox2D&) = default;

  double GetXMin() const { return _xmin; }
  double GetXMax() const { return _xmax; }
  double GetYMin() const { return _ymin; }
  double GetYMax() const { return _ymax; }

 private:
  double _xmin, _xmax, _ymin, _ymax;
};
