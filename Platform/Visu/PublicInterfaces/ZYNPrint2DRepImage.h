// Rasterises a representation into a pixel image: the larger side of the
// representation's box becomes `size` pixels, the other follows; drawn
// without antialiasing, so pixels are exact; transparent where nothing is
// drawn.
#pragma once

class ZYN2DRep;
class ZYNPixelImage;

class ZYNPrint2DRepImage {
 public:
  explicit ZYNPrint2DRepImage(ZYN2DRep* rep) : _rep(rep) {}
  // A new image (a reference the caller owns), or null for no
  // representation, a size below 1 or a refused rasterising.
  ZYNPixelImage* Rasterize(int size);

 private:
  ZYN2DRep* _rep;
};
