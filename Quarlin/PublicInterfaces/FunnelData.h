// How a funnel is drawn on one extension line, as read from the dimension's
// funnel object. A plain record made with malloc and freed with free, so that
// C-style callers can hand it over.
#pragma once

struct FunnelData {
  int mode;
  int side;  // 0 first extension line, 1 second, 2 both
  double angle;
  double height;
  double width;
};
