// Services over the drafting model and its specifications.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNIDibViewMakeUp.h"

class ZYNDftModelToolbox {
 public:
  // The make-up of a view, or null.
  static ZYNIDibViewMakeUp_var FindMakeup(const ZYNBaseUnknown_var& view);
  // Deletes the specification object from its document: it leaves its
  // father (and the view-text slot of a view whose text it was).
  // Journalled as "model.deleteSpec" (object). E_FAIL, nothing deleted,
  // for an object outside a document tree or that may not be deleted.
  static HRESULT DeleteSpec(ZYNBaseUnknown* object);
  // The make-up object that frames the view on its sheet (the display-area
  // reading), or null when it has none (or for a null view).
  static ZYNBaseUnknown_var FindMakeup(ZYNBaseUnknown* view);

  ZYNDftModelToolbox() = delete;
};
