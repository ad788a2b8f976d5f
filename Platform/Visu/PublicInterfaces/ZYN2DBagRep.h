// A representation that groups others; it owns what it holds and destroys it
// with itself.
#pragma once

#include <vector>

#include "ZYN2DRep.h"

class ZYN2DBagRep : public ZYN2DRep {
 public:
  // An empty bag; null when the platform cannot make it.
  static ZYN2DBagRep* CreateRep();

  // The bag takes ownership; the bag itself is not added, and a
  // representation it already holds moves on top (drawn last).
  void AddChild(ZYN2DRep& child);
  void RemoveChild(ZYN2DRep& child);
  int GetChildrenCount() const { return static_cast<int>(_children.size()); }
  // From 0; null out of range.
  ZYN2DRep* GetChild(int index) const;
  const std::vector<ZYN2DRep*>& GetChildren() const { return _children; }
  ZYN2DBoundingBox GetBoundingBox() const override;

 protected:
  ~ZYN2DBagRep() override;

 private:
  ZYN2DBagRep() = default;
  std::vector<ZYN2DRep*> _children;
};
