// Holds when every selected object lies in a view of the current sheet of
// its drawing (and for an empty selection).
#pragma once

#include "ZYNQrlCtxBarCondition.h"

class ZYNQrlCtxBarConditionIsInCurrentSheet : public ZYNQrlCtxBarCondition {
 public:
  ZYNQrlCtxBarConditionIsInCurrentSheet();
  ZYNQrlCtxBarConditionIsInCurrentSheet(const ZYNQrlCtxBarConditionIsInCurrentSheet& other);
  ~ZYNQrlCtxBarConditionIsInCurrentSheet() override;

  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Differs when the negation marks differ.
  bool operator!=(const ZYNQrlCtxBarConditionIsInCurrentSheet& other) const;
  using ZYNQrlCtxBarCondition::operator!=;
};
