// Holds when the selected objects are locked by their views: read as one
// multi-selection property, so a selection whose locks differ does not hold.
#pragma once

#include "ZYNQrlCtxBarCondition.h"

class ZYNQrlCtxBarConditionViewLock : public ZYNQrlCtxBarCondition {
 public:
  ZYNQrlCtxBarConditionViewLock();
  ZYNQrlCtxBarConditionViewLock(const ZYNQrlCtxBarConditionViewLock& other);
  ~ZYNQrlCtxBarConditionViewLock() override;

  // False for an empty selection and for one where nothing tells its lock.
  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Differs when the negation marks differ.
  bool operator!=(const ZYNQrlCtxBarConditionViewLock& other) const;
  using ZYNQrlCtxBarCondition::operator!=;

 private:
  // The lock of one object (value 1 when locked); the read-only integer stays
  // 0.
  static HRESULT GetLockViewStatus(ZYNBaseUnknown* object, int& value, int& readOnly);
};
