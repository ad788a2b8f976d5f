// The implementation of ZYNISYPIntrospectable: it tells the framework of the
// property changes of the object it is attached to.
#pragma once

#include "ZYNISYPIntrospectable.h"

class ZYNSYPIntrospectableAdapter : public ZYNISYPIntrospectable {
  ZYN_DECLARE_CLASS(ZYNSYPIntrospectableAdapter)
 public:
  ZYNSYPIntrospectableAdapter() = default;

  // The property of the introspected object changed: the framework records it
  // and copies it along the bindings made from it (ZYNSYP::Connect).
  void DispatchModifyProperty(const char* propertyName, int mode);
  // The object described (no reference added).
  ZYNBaseUnknown* GetIntrospectedObject() const { return GetImpl(); }
};

using ZYNSYPAdapterCreator = ZYNBaseUnknown* (*)();
// The adapter made by `creator` when `adapterMeta` describes an introspection
// adapter and `iid` is ZYNISYPIntrospectable's, or a catalog-preview adapter
// and `iid` is PLMICatalogPreview's; the caller owns the reference. Null
// otherwise.
ZYNBaseUnknown* ToCreateBOA(ZYNBaseUnknown* object, void* argument, const ZYNMetaClass* adapterMeta, const IID& iid,
                            ZYNSYPAdapterCreator creator);
