// Holds when the current sheet of the UI-active drawing is empty: a sheet
// with only its two views, and for a detail sheet a main view whose sketch
// holds nothing but its axis and which has no annotation. The selection is
// not read.
#pragma once

#include "ZYNQrlCtxBarCondition.h"

class ZYNQrlCtxBarConditionIsCurrentSheetEmpty : public ZYNQrlCtxBarCondition {
 public:
  ZYNQrlCtxBarConditionIsCurrentSheetEmpty();
  ZYNQrlCtxBarConditionIsCurrentSheetEmpty(const ZYNQrlCtxBarConditionIsCurrentSheetEmpty& other);
  ~ZYNQrlCtxBarConditionIsCurrentSheetEmpty() override;

  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Differs when the negation marks differ.
  bool operator!=(const ZYNQrlCtxBarConditionIsCurrentSheetEmpty& other) const;
  using ZYNQrlCtxBarCondition::operator!=;
};
