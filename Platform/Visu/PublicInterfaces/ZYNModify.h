// The event that an object was modified, as the displays receive it.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNModify {
 public:
  // `object` (not kept: the event lives during its dispatch), the interface
  // through which it changed, and the event's flag.
  ZYNModify(ZYNBaseUnknown* object, const CLSID& kind, int flag) : _object(object), _kind(kind), _flag(flag) {}
  ZYNBaseUnknown* GetObject() const { return _object; }
  const CLSID& GetKind() const { return _kind; }
  int GetFlag() const { return _flag; }

 private:
  ZYNBaseUnknown* _object;
  CLSID _kind;
  int _flag;
};
