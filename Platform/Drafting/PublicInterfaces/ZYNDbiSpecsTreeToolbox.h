// The editor's tree of the document's features.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDbiSpecsTreeToolbox {
 public:
  // Redraws the object's item (journal channel "featureTree.redraw").
  static HRESULT RedrawSpecsTreeItem(ZYNBaseUnknown* object, unsigned char recursive);
};
