// A plug-in condition: each evaluation makes an object of the late type,
// hands it this condition's two marks and asks its ZYNIQrlCtxBarCondition.
#pragma once

#include "ZYNQrlCtxBarCondition.h"

class ZYNQrlCtxBarConditionCustom : public ZYNQrlCtxBarCondition {
 public:
  // Keeps the pointer, not a copy: the text must live as long as the
  // condition and its clones (literals do). Conditions compare it by address.
  explicit ZYNQrlCtxBarConditionCustom(const char* lateType);
  ZYNQrlCtxBarConditionCustom(const ZYNQrlCtxBarConditionCustom& other);
  ~ZYNQrlCtxBarConditionCustom() override;

  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Differs when the late-type pointers or either mark differ.
  bool operator!=(const ZYNQrlCtxBarConditionCustom& other) const;
  using ZYNQrlCtxBarCondition::operator!=;

 private:
  const char* _lateType;
};
