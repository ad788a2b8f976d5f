// A connector: the link of a drafting element to a geometry it is attached to.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDrwConnector;

class ZYNIDrwConnector : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwConnector, ZYNBaseUnknown)
 public:
  // The object behind the connector, or null.
  virtual HRESULT GetConnectedObject(ZYNBaseUnknown_var& object) = 0;
  // The connectors this one is made of (replaced).
  virtual HRESULT GetConnectors(ZYNOmxBaseVector& connectors) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwConnector);
