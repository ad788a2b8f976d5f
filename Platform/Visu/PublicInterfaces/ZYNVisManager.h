// The visualisation manager of the session.
#pragma once

#include "ZYNSOVisuEvents.h"
#include "ZYNSetOfObject.h"
#include "ZYNViewer.h"

class ZYNVisManager {
 public:
  // Null when the session has none.
  static ZYNVisManager* GetVisManager();

  // Searches the displays of the objects (in every viewer, or in `viewer`)
  // and applies the events to them. E_INVALIDARG without events or
  // objects. The stand-in journals each commit as "visu.commit" (events:
  // "object=show" joined by ";", objects: their names joined by ";").
  HRESULT SearchAndCommit(ZYNSOVisuEvents* events, ZYNSetOfObject* objects, ZYNViewer* viewer);
};
