// Rasterises a representation into a pixel image: the larger side of the
// representation's box becomes `size` pixels, the other follows; drawn
// without antialiasing, so pixels are exact; transparent where nothing is
// drawn, unless the support was given a background colour.
#pragma once

#include "ZYN2DViewpoint.h"
#include "ZYNSupport.h"

class ZYN2DRep;
class ZYNPixelImage;

class ZYNPrint2DRepImage {
 public:
  explicit ZYNPrint2DRepImage(ZYN2DRep* rep);
  ~ZYNPrint2DRepImage();
  ZYNPrint2DRepImage(const ZYNPrint2DRepImage&) = delete;
  ZYNPrint2DRepImage& operator=(const ZYNPrint2DRepImage&) = delete;

  ZYNSupport* GetSupport() { return &_support; }
  ZYN2DViewpoint* GetViewpoint() { return _viewpoint; }
  // The size of the representation's box in model units: 1 for a
  // representation with a finite, non-empty box; 0 (sizes 0) otherwise.
  int GetSize(float& width, float& height) const;
  // A new image (a reference the caller owns), or null for no
  // representation, a size below 1 or a refused rasterising.
  ZYNPixelImage* Rasterize(int size);

 private:
  ZYN2DRep* _rep;
  ZYNSupport _support;
  ZYN2DViewpoint* _viewpoint;
};
