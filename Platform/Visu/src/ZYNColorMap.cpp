#include "ZYNColorMap.h"

namespace {
constexpr int kBlack = 0;
constexpr int kWhite = 1;
}  // namespace

// Dark backgrounds get white, light ones black, by the background's
// luminance.
int ZYNColorMap::GetForegroundColor(float red, float green, float blue) const {
  const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
  return luminance > 0.5 ? kBlack : kWhite;
}

void ZYNColorMap::GetColor(int index, int& red, int& green, int& blue) const {
  const int value = index == kWhite ? 255 : 0;
  red = green = blue = value;
}
