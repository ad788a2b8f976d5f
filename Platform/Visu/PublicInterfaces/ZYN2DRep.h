// A 2D representation: something a viewer can draw. Representations are not
// component objects: whoever creates one (with its class's CreateRep, null
// when the platform cannot make it) owns it and ends it with Destroy.
#pragma once

#include "ZYN2DBoundingBox.h"
#include "ZYNGraphicAttributeSet.h"

class ZYN2DRep {
 public:
  ZYN2DRep(const ZYN2DRep&) = delete;
  ZYN2DRep& operator=(const ZYN2DRep&) = delete;

  // Frees the representation (and, for a bag, what it holds).
  void Destroy() { delete this; }

  void SetGraphicAttributeSet(const ZYNGraphicAttributeSet& attributes) { _attributes = attributes; }
  const ZYNGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }
  // The line thickness, by the platform's thickness index (in the attribute
  // set the representation draws with).
  void SetThickness(int thickness) { _attributes.SetThickness(thickness); }
  // What the representation covers, in model coordinates (empty: nothing).
  virtual ZYN2DBoundingBox GetBoundingBox() const = 0;

 protected:
  ZYN2DRep();
  virtual ~ZYN2DRep();

 private:
  ZYNGraphicAttributeSet _attributes;
};
