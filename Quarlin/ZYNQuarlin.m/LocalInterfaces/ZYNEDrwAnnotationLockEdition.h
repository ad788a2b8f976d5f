// The lock of edition of an annotation, over the platform's own lock. It
// applies to every annotation but dimensions (condition
// ZYNDrwAnnotLockEditionPreCond).
#pragma once

#include "ZYNIQrlLockEdition.h"

class ZYNEDrwAnnotationLockEdition : public ZYNIQrlLockEdition {
  ZYN_DECLARE_CLASS(ZYNEDrwAnnotationLockEdition)
 public:
  HRESULT IsEditionLocked(ZYNBoolean& locked) override;
  HRESULT SetEditionLocked(ZYNBoolean locked) override;
};

ZYNBaseUnknown* CreateBOAZYNIQrlLockEditionZYNEDrwAnnotationLockEdition();

// Implementation condition, called by name: 0 for dimensions and coordinate
// dimensions, which have no lock of edition, else 1.
extern "C" int ZYNDrwAnnotLockEditionPreCond(ZYNBaseUnknown* object);
