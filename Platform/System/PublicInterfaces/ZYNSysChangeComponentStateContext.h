// What the platform tells a component when it changes its state: the object
// whose state changes.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNSysChangeComponentStateContext {
 public:
  explicit ZYNSysChangeComponentStateContext(ZYNBaseUnknown* object = nullptr) : _object(object) {}
  // No reference added.
  ZYNBaseUnknown* GetObject() const { return _object; }

 private:
  ZYNBaseUnknown* _object;
};
