// Describes an object that may not be loaded as such (an assembly occurrence,
// a linked object): gives the object it stands for.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_PLMIOmbVirtualObjectDescriptor;

class PLMIOmbVirtualObjectDescriptor : public ZYNBaseUnknown {
  ZYN_INTERFACE(PLMIOmbVirtualObjectDescriptor, ZYNBaseUnknown)
 public:
  // The described object, queried for the interface `clsid`.
  virtual HRESULT GetDescribedObject(ZYNBaseUnknown_var& object, const CLSID& clsid) = 0;
  // 0 when both descriptors describe the same object, else 1 (also when
  // either describes nothing).
  virtual int Compare(PLMIOmbVirtualObjectDescriptor* other);
};
ZYN_DECLARE_HANDLE(PLMIOmbVirtualObjectDescriptor);
