// The session's colour map: indexed colours and the colour that stands out
// on a background.
#pragma once

class ZYNColorMap {
 public:
  ZYNColorMap() = default;
  // The index of the colour drawn over a background of that colour
  // (components from 0 to 1).
  int GetForegroundColor(float red, float green, float blue) const;
  // The components (0 to 255) of the colour of that index; black for an
  // index the map does not hold.
  void GetColor(int index, int& red, int& green, int& blue) const;
};
