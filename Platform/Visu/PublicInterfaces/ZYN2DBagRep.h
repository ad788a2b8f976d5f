// A representation that groups others; it owns what it holds and destroys it
// with itself.
#pragma once

#include <vector>

#include "ZYN2DRep.h"

class ZYN2DBagRep : public ZYN2DRep {
 public:
  // An empty bag; null when the platform cannot make it.
  static ZYN2DBagRep* CreateRep();

  // The bag takes ownership; the bag itself, or a representation it already
  // holds, is not added.
  void AddChild(ZYN2DRep& child);
  int GetChildrenCount() const { return static_cast<int>(_children.size()); }
  // From 0; null out of range.
  ZYN2DRep* GetChild(int index) const;

 protected:
  ~ZYN2DBagRep() override;

 private:
  ZYN2DBagRep() = default;
  std::vector<ZYN2DRep*> _children;
};
