// A viewer of a window and its 3D viewpoint.
#pragma once

#include "ZYNBaseUnknown.h"

// Where a viewer looks from. Belongs to its viewer.
class ZYN3DViewpoint : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYN3DViewpoint)
 public:
  ZYN3DViewpoint() = default;
};

class ZYNViewer : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNViewer)
 public:
  ZYNViewer();

  // The viewer's main viewpoint (no reference added), or null when it has
  // none.
  ZYN3DViewpoint* GetMain3DViewpoint() const { return _viewpoint; }
  // The size of the graphic area, in pixels.
  void GetGraphicSize(float* width, float* height) const;

  // Stand-in side: the graphic area and whether the viewer has a viewpoint.
  void SetGraphicSize(float width, float height);
  void SetHasMain3DViewpoint(bool has);

 protected:
  ~ZYNViewer() override;

 private:
  ZYN3DViewpoint* _viewpoint;
  float _width = 0.f;
  float _height = 0.f;
};
