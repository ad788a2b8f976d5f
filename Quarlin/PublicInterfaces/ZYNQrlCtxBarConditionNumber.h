// The count of selected objects (those without a path included).
#pragma once

#include "ZYNQrlCtxBarCondition.h"

class ZYNQrlCtxBarConditionNumber : public ZYNQrlCtxBarCondition {
 public:
  // 0 asks for exactly the count; any other value for more than the count.
  enum Criteria : int { Equal = 0, Greater = 1 };

  ZYNQrlCtxBarConditionNumber(int count, Criteria criteria);
  ZYNQrlCtxBarConditionNumber(const ZYNQrlCtxBarConditionNumber& other);
  ~ZYNQrlCtxBarConditionNumber() override;

  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Differs when the counts, the negation marks or the criteria differ.
  bool operator!=(const ZYNQrlCtxBarConditionNumber& other) const;
  using ZYNQrlCtxBarCondition::operator!=;

 private:
  int _count;
  Criteria _criteria;
};
