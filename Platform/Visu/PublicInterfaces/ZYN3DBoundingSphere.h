// A sphere that bounds the 3D representation of an object.
#pragma once

class ZYN3DBoundingSphere {
 public:
  enum State {
    Empty = 0,     // nothing to bound
    Bounded = 1,   // centre and radius hold
    Infinite = 2,  // the representation has no finite bound
  };

  ZYN3DBoundingSphere() = default;
  ZYN3DBoundingSphere(const float center[3], float radius, int state = Bounded)
      : _center{center[0], center[1], center[2]}, _radius(radius), _state(state) {}

  const float* GetCenter() const { return _center; }
  float GetRadius() const { return _radius; }
  int GetState() const { return _state; }

 private:
  float _center[3] = {0, 0, 0};
  float _radius = 0;
  int _state = Empty;
};
