// The data of one choice of a fly-out control: an identifier and an
// equality that the control uses to find the current choice among its items.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNQrlFlyoutData : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutData)
 public:
  ZYNQrlFlyoutData() = default;

  void SetID(const ZYNString& id) { _id = id; }
  ZYNString GetID() const { return _id; }
  // 1 when the other is this object, or data of the same class with the same
  // identifier; 0 for null.
  virtual unsigned char IsEqual(ZYNQrlFlyoutData* other);

 protected:
  ~ZYNQrlFlyoutData() override = default;

 private:
  ZYNString _id;
};
