// A raster image with its lower-left corner at a point, each pixel its pixel
// sizes wide and high; holds a reference to the image.
#pragma once

#include "ZYN2DRep.h"

class ZYNPixelImage;

class ZYN2DImagePixelRep : public ZYN2DRep {
 public:
  // Null when the platform cannot make it.
  static ZYN2DImagePixelRep* CreateRep(const float (&origin)[2], ZYNPixelImage* image, int first, int second,
                                       int third, int fourth);
  ZYN2DBoundingBox GetBoundingBox() const override;
  float x, y;
  ZYNPixelImage* image;

 protected:
  ~ZYN2DImagePixelRep() override;

 private:
  ZYN2DImagePixelRep(const float (&origin)[2], ZYNPixelImage* image);
};
