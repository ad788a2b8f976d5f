// An object whose place among its siblings may be changed.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftReorderableObject;

class ZYNIDftReorderableObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftReorderableObject, ZYNBaseUnknown)
 public:
  // S_OK when the object may be reordered now, S_FALSE when not.
  virtual HRESULT IsReorderable() = 0;
  // The owner inside which the object is reordered and the identifier of the
  // ordered collection of that owner.
  virtual HRESULT GetReorderContext(ZYNBaseUnknown_var& context, GUID& contextId) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftReorderableObject);
