// Scripting of the stand-in's rasteriser and image files (the
// representations themselves: SimReps.h).
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

class ZYNPixelImage;

namespace sim::visu {

// Rasterising gives no image while set.
void FailRasterize(bool fail);
// The folders ZYNDrwMotifPattern::SearchFullPath searches, in order.
void SetMotifFolders(std::vector<std::string> folders);
// Writes the image as a PNG file; false when it cannot be written.
bool WritePNG(const ZYNPixelImage& image, const std::string& path);

}  // namespace sim::visu
