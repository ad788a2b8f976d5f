// The link of an annotation to the geometry it annotates.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIAnnGeometryConnection;

class ZYNIAnnGeometryConnection : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnGeometryConnection, ZYNBaseUnknown)
 public:
  // The geometry data objects, one per annotated element (the list is
  // replaced).
  virtual HRESULT GetConnectedGeometry(ZYNListValZYNBaseUnknown_var& geometry) = 0;
  // The connection that owns this one, or null when it owns itself.
  virtual HRESULT GetConnectionOwner(ZYNBaseUnknown_var& owner) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnGeometryConnection);
