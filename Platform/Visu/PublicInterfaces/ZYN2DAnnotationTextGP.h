// A text primitive of annotations: a text placed by its anchor point (the
// platform's numbering of the corners and middles of the text box) at a
// position, `size` high (0: the platform's default size).
#pragma once

#include "ZYN2DCustomRep.h"

class ZYNGraphicAttributeSet;

class ZYN2DAnnotationTextGP : public ZYN2DGP {
 public:
  // The attribute sets are the platform's text styles; none (null) is the
  // default style.
  ZYN2DAnnotationTextGP(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint, float size,
                        const ZYNGraphicAttributeSet* first = nullptr, const ZYNGraphicAttributeSet* second = nullptr)
      : _text(text),
        _position{position[0], position[1]},
        _anchorPoint(anchorPoint),
        _size(size),
        _styled(first || second) {}
  const ZYNUnicodeString& GetText() const { return _text; }
  float GetX() const { return _position[0]; }
  float GetY() const { return _position[1]; }
  int GetAnchorPoint() const { return _anchorPoint; }
  float GetSize() const { return _size; }
  bool HasAttributeSets() const { return _styled; }
  // The anchor alone: the stand-in does not lay texts out.
  ZYN2DBoundingBox GetBoundingBox() const override { return {_position[0], _position[0], _position[1], _position[1]}; }

 private:
  ZYNUnicodeString _text;
  float _position[2];
  int _anchorPoint;
  float _size;
  bool _styled;
};
