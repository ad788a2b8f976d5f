// Services over instances of captures and model-based views.
#pragma once

#include "ZYNLists.h"

class ZYNDif3DViewToolbox {
 public:
  // Deletes the instances of captures and model-based views from their
  // containers (journal channel "mbd.deleteInstances"). E_FAIL when one of
  // them is held by no container; the others are still deleted.
  static HRESULT DeleteDifCaptureAndMBDViewInstances(const ZYNListValZYNBaseUnknown_var& instances);
  ZYNDif3DViewToolbox() = delete;
};
