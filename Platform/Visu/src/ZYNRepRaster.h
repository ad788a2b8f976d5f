// The stand-in's rasteriser of 2D representations, shared by the image
// printer and the 2D viewer.
#pragma once

#include <span>

class ZYN2DRep;
class ZYNPixelImage;

// A new width x height RGBA image (the caller's reference) of the
// representations drawn in order: model (xmin, ymin) at the lower left
// corner, `scale` pixels a model unit, on the background (red, green, blue
// from 0 to 1) or transparent without one. Null for a size below 1.
ZYNPixelImage* ZYNRasterReps(std::span<const ZYN2DRep* const> reps, double xmin, double ymin, double scale, int width,
                             int height, const float* background);
