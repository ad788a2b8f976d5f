// A modeler geometry that gives the topological element it stands for.
#pragma once

#include "ZYNIBRepAccess.h"

extern const IID IID_ZYNIMmiGeometryAccess;

class ZYNIMmiGeometryAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIMmiGeometryAccess, ZYNBaseUnknown)
 public:
  virtual HRESULT GetBRepAccess(ZYNIBRepAccess_var& access) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIMmiGeometryAccess);
