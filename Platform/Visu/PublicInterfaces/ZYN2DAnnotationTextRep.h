// A text of annotations drawn at a point.
#pragma once

#include "ZYN2DRep.h"
#include "ZYNUnicodeString.h"

class ZYN2DAnnotationTextRep : public ZYN2DRep {
 public:
  // The text placed by its anchor point at `position`, `size` high, drawn
  // with the attributes. Null when the platform cannot make it.
  static ZYN2DAnnotationTextRep* CreateRep(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint,
                                           float size, const ZYNGraphicAttributeSet& attributes);

  const ZYNUnicodeString& GetText() const { return _text; }
  void GetPosition(float (&position)[2]) const;
  int GetAnchorPoint() const { return _anchorPoint; }
  float GetSize() const { return _size; }
  // The anchor alone: the stand-in does not lay texts out.
  ZYN2DBoundingBox GetBoundingBox() const override;

 private:
  ZYN2DAnnotationTextRep(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint, float size)
      : _text(text), _position{position[0], position[1]}, _anchorPoint(anchorPoint), _size(size) {}
  ZYNUnicodeString _text;
  float _position[2];
  int _anchorPoint;
  float _size;
};
