// Services over the drafting model's specifications.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftModelToolbox {
 public:
  // Deletes the specification object from its document: it leaves its
  // father (and the view-text slot of a view whose text it was).
  // Journalled as "model.deleteSpec" (object). E_FAIL, nothing deleted,
  // for an object outside a document tree or that may not be deleted.
  static HRESULT DeleteSpec(ZYNBaseUnknown* object);

  ZYNDftModelToolbox() = delete;
};
