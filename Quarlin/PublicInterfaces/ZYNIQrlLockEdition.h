// The lock of edition of an annotation, or of the designated cells of a
// table: a locked object keeps its contents when the user edits.
#pragma once

#include "ZYNListValZYNBoolean.h"

extern const IID IID_ZYNIQrlLockEdition;

class ZYNIQrlLockEdition : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlLockEdition, ZYNBaseUnknown)
 public:
  ZYNIQrlLockEdition();
  ZYNIQrlLockEdition(const ZYNIQrlLockEdition& other);
  ZYNIQrlLockEdition& operator=(const ZYNIQrlLockEdition& other);

  virtual HRESULT IsEditionLocked(ZYNBoolean& locked) = 0;
  virtual HRESULT SetEditionLocked(ZYNBoolean locked) = 0;

 protected:
  ~ZYNIQrlLockEdition() override;
};
ZYN_DECLARE_HANDLE(ZYNIQrlLockEdition);
