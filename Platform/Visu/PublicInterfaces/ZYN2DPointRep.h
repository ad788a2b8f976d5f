// A marked point, drawn with one of the platform's point symbols.
#pragma once

#include "ZYN2DRep.h"

class ZYN2DPointRep : public ZYN2DRep {
 public:
  // Null when the platform cannot make it.
  static ZYN2DPointRep* CreateRep(const float (&point)[2], int symbol);

  void GetPoint(float (&point)[2]) const;
  ZYN2DBoundingBox GetBoundingBox() const override;
  int GetSymbol() const { return _symbol; }

 private:
  ZYN2DPointRep(const float (&point)[2], int symbol) : _point{point[0], point[1]}, _symbol(symbol) {}
  float _point[2];
  int _symbol;
};
