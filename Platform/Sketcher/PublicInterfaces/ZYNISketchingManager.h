// Answered by an object that manages the sketches edited in it.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNISketchingManager;

class ZYNISketchingManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNISketchingManager, ZYNBaseUnknown)
 public:
  // The identifier of the geometry interface the manager works with.
  virtual void GetWorkingInterface(IID& iid) = 0;
};
ZYN_DECLARE_HANDLE(ZYNISketchingManager);
