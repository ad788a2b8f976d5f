// Services over the drafting model and its feature objects.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftModelToolbox {
 public:
  // Deletes the feature object from its document: it leaves its
  // father (and the view-text slot of a view whose text it was).
  // Journalled as "model.deleteSpec" (object). E_FAIL, nothing deleted,
  // for an object outside a document tree or that may not be deleted.
  static HRESULT DeleteSpec(ZYNBaseUnknown* object);
  // The make-up object that frames the view on its sheet: a make-up object
  // of its own when it has one, else the view itself when it answers
  // ZYNIDibViewMakeUp; null when it has none (or for a null view).
  static ZYNBaseUnknown_var FindMakeup(ZYNBaseUnknown* view);

  ZYNDftModelToolbox() = delete;
};
