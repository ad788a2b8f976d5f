// The lock of a drafting element itself (not counting what it inherits from
// its view). Locks are named; the empty name is the element's main lock.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

extern const IID IID_ZYNIDrwLock;

class ZYNIDrwLock : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwLock, ZYNBaseUnknown)
 public:
  // Gives the state of the lock of that name.
  virtual HRESULT IsLocked(bool& locked, const ZYNString& lockName) = 0;
  // Locks or unlocks the lock of that name.
  virtual void SetLocked(bool locked, const ZYNString& lockName) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwLock);
