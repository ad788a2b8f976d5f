// Access to a topological element of a 3D model (a face, an edge, a vertex).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIBRepAccess;

class ZYNIBRepAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIBRepAccess, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIBRepAccess);
