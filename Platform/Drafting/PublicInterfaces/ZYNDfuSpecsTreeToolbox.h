// Redrawing of the feature tree of drafting documents.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDfuSpecsTreeToolbox {
 public:
  // Redraws the tree items of the object and of everything below it.
  // Journalled as "featureTree.redrawToLeaf" (object). E_INVALIDARG for a
  // null object.
  static HRESULT RedrawSpecsTreeFromObjectToLeaf(ZYNBaseUnknown* object);

  ZYNDfuSpecsTreeToolbox() = delete;
};
