// The visualisation manager of the session.
#pragma once

#include "ZYNSOVisuEvents.h"
#include "ZYNSetOfObject.h"
#include "ZYNViewer.h"

class ZYN2DViewpoint;
class ZYNPathElement;

class ZYNVisManager {
 public:
  // Null when the session has none.
  static ZYNVisManager* GetVisManager();

  // Searches the displays of the objects (in every viewer, or in `viewer`)
  // and applies the events to them. E_INVALIDARG without events or
  // objects. The stand-in journals each commit as "visu.commit" (events:
  // "object=show" joined by ";", objects: their names joined by ";").
  HRESULT SearchAndCommit(ZYNSOVisuEvents* events, ZYNSetOfObject* objects, ZYNViewer* viewer);
  // Shows the leaf of the path in the viewpoint through its implementation of
  // `iid`: E_INVALIDARG without a path or viewpoint, E_FAIL when the leaf
  // does not answer it or the viewpoint already shows an object.
  HRESULT AttachTo(ZYNPathElement* path, ZYN2DViewpoint* viewpoint, const IID& iid);
  // Ends what the viewpoint shows: E_FAIL when it shows nothing.
  HRESULT DetachFrom(ZYN2DViewpoint* viewpoint);
};
