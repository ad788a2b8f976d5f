// The path of objects from the document root to a picked element.
#pragma once

#include <vector>

#include "ZYNBaseUnknown.h"

class ZYNPathElement : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNPathElement)
 public:
  ZYNPathElement() = default;
  // A path of one object.
  explicit ZYNPathElement(ZYNBaseUnknown* root);
  ZYNPathElement(const ZYNPathElement& other);
  ZYNPathElement& operator=(const ZYNPathElement& other);

  // A new path that the caller owns (one reference).
  ZYNPathElement* Clone() const;
  int GetSize() const { return static_cast<int>(_objects.size()); }
  // Objects from the root (0) to the leaf (size - 1); no reference added.
  ZYNBaseUnknown* operator[](int index) const;
  void AddChildElement(ZYNBaseUnknown* object);
  void AddFatherElement(ZYNBaseUnknown* object);
  // Removes the leaf.
  void RemoveLeafElement();
  // Removes the first occurrence of the object (same component).
  void RemoveElement(ZYNBaseUnknown* object);
  void RemoveAll() { _objects.clear(); }

  // Walks from the leaf to the root: after InitToLeafElement, the first
  // NextFatherElement gives the leaf, then its fathers, then null.
  void InitToLeafElement();
  ZYNBaseUnknown* NextFatherElement();
  // Walks from the root to the leaf: after InitToTopElement, NextChildElement
  // gives the root first, then its children, then null.
  void InitToTopElement();
  ZYNBaseUnknown* NextChildElement();

  // The first object from the leaf up that answers the interface; the out
  // pointer receives it with a reference. E_FAIL when none does.
  HRESULT Search(const IID& iid, void** out) const;
  // Non-zero when the path holds the object (same component).
  int FindElement(ZYNBaseUnknown* object) const;
  // The object of the path nearest to the leaf that answers the interface
  // (no reference added), or null.
  ZYNBaseUnknown* FindElement(const IID& iid) const;
  // A new path (the caller releases it) from the root to the object nearest
  // to the leaf that implements the named interface, or null when none does
  // (or the interface is not known to the object modeler).
  ZYNPathElement* GetSubPath(const char* interfaceName) const;

  // Same objects in the same order.
  bool operator==(const ZYNPathElement& other) const;
  bool operator!=(const ZYNPathElement& other) const { return !(*this == other); }

 private:
  std::vector<ZYNBaseUnknown_var> _objects;
  int _cursor = -1;
  bool _walkUp = true;
};

// A set of objects (selected paths, mostly).
class ZYNSO : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNSO)
 public:
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // Positions count from 1; no reference added. Null out of range.
  ZYNBaseUnknown* GetElement(int position) const;
  // Positions count from 0; no reference added. Null out of range.
  ZYNBaseUnknown* operator[](int index) const { return GetElement(index + 1); }
  void AddElement(ZYNBaseUnknown* object);
  // The second argument is the platform's (the stand-in adds the same way).
  void AddElement(ZYNBaseUnknown* object, int) { AddElement(object); }
  void RemoveElement(ZYNBaseUnknown* object);
  void Empty();

 private:
  std::vector<ZYNBaseUnknown_var> _elements;
};

// The current selection of an editor.
class ZYNCSO : public ZYNSO {
  ZYN_DECLARE_CLASS(ZYNCSO)
 public:
  void AddElement(ZYNBaseUnknown* object, int notify = 1);
  void RemoveElement(ZYNBaseUnknown* object, int notify = 1);
  void Empty(int notify = 1);
};

// The pre-selection set.
class ZYNPSO : public ZYNSO {
  ZYN_DECLARE_CLASS(ZYNPSO)
};

// The highlight set.
class ZYNHSO : public ZYNSO {
  ZYN_DECLARE_CLASS(ZYNHSO)
};
