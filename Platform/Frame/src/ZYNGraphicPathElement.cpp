/*
 * Pairs a path of graphic objects with an optional object path, which is held as a private clone.
 */
#include "ZYNGraphicPathElement.h"

ZYN_IMPLEMENT_CLASS(ZYNGraphicPathElement, ZYNMetaKind_Class, ZYNPathElement::MetaObject(), "ZYNGraphicPathElement",
                    "Frame")

ZYNGraphicPathElement::ZYNGraphicPathElement(const ZYNPathElement& graphic, const ZYNPathElement* objectPath) {
  for (int i = 0; i < graphic.GetSize(); ++i) AddChildElement(graphic[i]);
  if (objectPath) _objectPath = objectPath->Clone();
}

ZYNGraphicPathElement::~ZYNGraphicPathElement() {
  if (_objectPath) _objectPath->Release();
}

// Each call makes a new clone that the caller has to release.
ZYNPathElement* ZYNGraphicPathElement::GetObjectPath() { return _objectPath ? _objectPath->Clone() : nullptr; }
