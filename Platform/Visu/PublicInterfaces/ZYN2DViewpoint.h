// A 2D viewpoint: where representations are looked at from; objects are
// attached to it through the visualisation manager.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN2DViewpoint : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYN2DViewpoint)
 public:
  ZYN2DViewpoint() = default;
  void SetDepth(float depth) { _depth = depth; }
  float GetDepth() const { return _depth; }

 private:
  float _depth = 0;
};
