// Holds when one selected object answers one of the named interfaces (asked
// by name: a name the object modeler does not know matches nothing).
#pragma once

#include "ZYNQrlCtxBarCondition.h"
#include "ZYNQrlCtxBarConditionTypeList.h"

class ZYNQrlCtxBarConditionTypeElem : public ZYNQrlCtxBarCondition {
 public:
  // A list of that one name.
  explicit ZYNQrlCtxBarConditionTypeElem(const char* typeName);
  explicit ZYNQrlCtxBarConditionTypeElem(ZYNQrlCtxBarConditionTypeList& typeNames);
  ZYNQrlCtxBarConditionTypeElem(const ZYNQrlCtxBarConditionTypeElem& other);
  ~ZYNQrlCtxBarConditionTypeElem() override;

  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Differs when the negation marks or the name lists differ.
  bool operator!=(const ZYNQrlCtxBarConditionTypeElem& other) const;
  using ZYNQrlCtxBarCondition::operator!=;

 private:
  ZYNListValZYNString _typeNames;
};
