// An arc of a circle, from a start to an end angle in radians
// (counter-clockwise from the x axis).
#pragma once

#include "ZYN2DRep.h"

class ZYN2DArcCircleRep : public ZYN2DRep {
 public:
  // Null when the platform cannot make it.
  static ZYN2DArcCircleRep* CreateRep(const float (&centre)[2], float radius, float start, float end);
  float GetCentreX() const { return _centre[0]; }
  float GetCentreY() const { return _centre[1]; }
  float GetRadius() const { return _radius; }
  float GetStartAngle() const { return _start; }
  float GetEndAngle() const { return _end; }
  // The box of the whole circle: enough for reframing.
  ZYN2DBoundingBox GetBoundingBox() const override {
    return {_centre[0] - _radius, _centre[0] + _radius, _centre[1] - _radius, _centre[1] + _radius};
  }

 private:
  ZYN2DArcCircleRep(const float (&centre)[2], float radius, float start, float end)
      : _centre{centre[0], centre[1]}, _radius(radius), _start(start), _end(end) {}
  float _centre[2];
  float _radius;
  float _start;
  float _end;
};
