// A text drawn at a point.
#pragma once

#include "ZYN2DRep.h"
#include "ZYNUnicodeString.h"

class ZYN2DTextRep : public ZYN2DRep {
 public:
  // The text placed by its anchor point (the platform's numbering of the
  // corners and middles of the text box) at `position`, `height` high. Null
  // when the platform cannot make it.
  static ZYN2DTextRep* CreateRep(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint,
                                 float height);

  const ZYNUnicodeString& GetText() const { return _text; }
  void GetPosition(float (&position)[2]) const;
  ZYN2DBoundingBox GetBoundingBox() const override;
  int GetAnchorPoint() const { return _anchorPoint; }
  float GetHeight() const { return _height; }

 private:
  ZYN2DTextRep(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint, float height)
      : _text(text), _position{position[0], position[1]}, _anchorPoint(anchorPoint), _height(height) {}
  ZYNUnicodeString _text;
  float _position[2];
  int _anchorPoint;
  float _height;
};
