// A 3D annotation that carries 3D leaders.
#pragma once

#include "ZYNIAnn3DLeader.h"

extern const IID IID_ZYNIAnnEltWith3DLeader;

class ZYNIAnnEltWith3DLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnEltWith3DLeader, ZYNBaseUnknown)
 public:
  // The 3D leader of that index (from 1), or null.
  virtual ZYNIAnn3DLeader_var GetLeader(int index) = 0;
  virtual int GetNbLeader() = 0;
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  // 4th operation: removes the 3D leader of that index (from 1).
  virtual HRESULT RemoveLeader(int index) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnEltWith3DLeader);
