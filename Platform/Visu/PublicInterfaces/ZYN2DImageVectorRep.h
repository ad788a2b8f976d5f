// A vector image with its lower-left corner at a point, at its own size;
// holds a reference to the image.
#pragma once

#include "ZYN2DRep.h"

class ZYNVectorImage;

class ZYN2DImageVectorRep : public ZYN2DRep {
 public:
  // Null when the platform cannot make it.
  static ZYN2DImageVectorRep* CreateRep(const float (&origin)[2], ZYNVectorImage* image);
  ZYN2DBoundingBox GetBoundingBox() const override;
  float x, y;
  ZYNVectorImage* image;

 protected:
  ~ZYN2DImageVectorRep() override;

 private:
  ZYN2DImageVectorRep(const float (&origin)[2], ZYNVectorImage* image);
};
