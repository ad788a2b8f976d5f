// An annotation to which leaders can be added.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDftElementWithLeader;

class ZYNIDftElementWithLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftElementWithLeader, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  // 3rd operation: creates the leader of that number starting at `point`;
  // hands it out (a new reference) or leaves `leader` null.
  virtual HRESULT CreateLeader(int number, const ZYNMathPoint2D& point, ZYNBaseUnknown*& leader, int kind) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftElementWithLeader);
