// A representation drawn from geometric primitives that it owns: polygons
// and texts in model coordinates.
#pragma once

#include <memory>
#include <vector>

#include "ZYN2DRep.h"
#include "ZYNUnicodeString.h"

// One primitive of a custom representation.
class ZYN2DGP {
 public:
  virtual ~ZYN2DGP() = default;
  virtual ZYN2DBoundingBox GetBoundingBox() const = 0;
};

// A polygon by its points, x and y in turn; the mode is the platform's (1: a
// closed, filled outline).
class ZYN2DPolygonGP : public ZYN2DGP {
 public:
  ZYN2DPolygonGP(const float* points, int count, int mode) : _points(points, points + 2 * count), _mode(mode) {}
  int GetPointCount() const { return static_cast<int>(_points.size() / 2); }
  const std::vector<float>& GetPoints() const { return _points; }
  int GetMode() const { return _mode; }
  ZYN2DBoundingBox GetBoundingBox() const override;

 private:
  std::vector<float> _points;
  int _mode;
};

// A text drawn with the geometric text primitive at a point, `height` high,
// laid out by the two layout options of the platform (horizontal, vertical).
class ZYN2DTextGP : public ZYN2DGP {
 public:
  ZYN2DTextGP(const ZYNUnicodeString& text, const float (&position)[2], float height, int horizontal, int vertical)
      : _text(text), _position{position[0], position[1]}, _height(height), _layout{horizontal, vertical} {}
  const ZYNUnicodeString& GetText() const { return _text; }
  float GetX() const { return _position[0]; }
  float GetY() const { return _position[1]; }
  float GetHeight() const { return _height; }
  int GetHorizontalLayout() const { return _layout[0]; }
  int GetVerticalLayout() const { return _layout[1]; }
  // The anchor alone: the stand-in does not lay texts out.
  ZYN2DBoundingBox GetBoundingBox() const override { return {_position[0], _position[0], _position[1], _position[1]}; }

 private:
  ZYNUnicodeString _text;
  float _position[2];
  float _height;
  int _layout[2];
};

class ZYN2DCustomRep : public ZYN2DRep {
 public:
  // An empty representation; null when the platform cannot make it.
  static ZYN2DCustomRep* CreateRep();
  // Takes ownership of the primitive (a null one is ignored).
  void AddGP(ZYN2DGP* primitive) {
    if (!primitive) return;
    _primitives.emplace_back(primitive);
    _own.emplace_back();
  }
  // The same, the primitive drawn with attributes of its own.
  void AddGP(ZYN2DGP* primitive, const ZYNGraphicAttributeSet& attributes) {
    if (!primitive) return;
    _primitives.emplace_back(primitive);
    _own.emplace_back(std::make_unique<ZYNGraphicAttributeSet>(attributes));
  }
  // What a primitive is drawn with: its own attributes, else the
  // representation's.
  const ZYNGraphicAttributeSet& GetGPAttributes(int index) const {
    const bool own = index >= 0 && index < GetGPCount() && _own[static_cast<std::size_t>(index)];
    return own ? *_own[static_cast<std::size_t>(index)] : GetGraphicAttributeSet();
  }
  int GetGPCount() const { return static_cast<int>(_primitives.size()); }
  // From 0; null out of range.
  const ZYN2DGP* GetGP(int index) const {
    return index >= 0 && index < GetGPCount() ? _primitives[static_cast<std::size_t>(index)].get() : nullptr;
  }
  // A box given by the caller replaces what the primitives cover.
  void SetBoundingBox(const ZYN2DBoundingBox& box) {
    _box = box;
    _boxSet = true;
  }
  ZYN2DBoundingBox GetBoundingBox() const override;

 private:
  ZYN2DCustomRep() = default;
  std::vector<std::unique_ptr<ZYN2DGP>> _primitives;
  std::vector<std::unique_ptr<ZYNGraphicAttributeSet>> _own;
  ZYN2DBoundingBox _box;
  bool _boxSet = false;
};
