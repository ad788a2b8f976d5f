// Scripting of the stand-in's 2D representations and rasteriser.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

class ZYNPixelImage;

namespace sim::visu {

// The nth allocation of a 2D representation from now (0: the next one) is
// refused; -1 refuses none (the state after a reset).
void RefuseRepAllocation(int nth);
// How many 2D representations are alive.
long LiveReps();
// Rasterising gives no image while set.
void FailRasterize(bool fail);
// The folders ZYNDrwMotifPattern::SearchFullPath searches, in order.
void SetMotifFolders(std::vector<std::string> folders);
// Writes the image as a PNG file; false when it cannot be written.
bool WritePNG(const ZYNPixelImage& image, const std::string& path);

}  // namespace sim::visu
