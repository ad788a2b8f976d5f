// The lock of edition of one annotation: a locked annotation keeps its
// contents when the user edits.
#pragma once

#include "ZYNListValZYNBoolean.h"

extern const IID IID_ZYNIAnnLockAccess;

class ZYNIAnnLockAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnLockAccess, ZYNBaseUnknown)
 public:
  virtual HRESULT IsEditionLocked(ZYNBoolean& locked) = 0;
  virtual HRESULT SetEditionLocked(ZYNBoolean locked) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnLockAccess);
