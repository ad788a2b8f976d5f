// Scripted failures of pixel images, for the paths that callers must survive.
#pragma once

#include "SimGuard.h"

namespace sim::visu {
// The next `count` calls of ZYNPixelImage::Duplicate answer null.
void FailDuplicates(int count);
// The next `count` calls of ZYNPixelImage::SetTransparency answer `code` and
// change nothing.
void FailTransparency(int count, int code = -1);
}  // namespace sim::visu
