// The base of the library's context-bar conditions, with their algebra: `*`
// joins two conditions with AND, `+` with OR, each into a new collection of
// clones of both.
//
// The negation mark that `!` toggles is only handed to plug-in conditions;
// the built-in kinds evaluate the same whatever it is.
#pragma once

#include "ZYNIQrlCtxBarCondition.h"

class ZYNQrlCtxBarConditionCollection;

class ZYNQrlCtxBarCondition : public ZYNIQrlCtxBarCondition {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarCondition)
 public:
  // Negation mark 0, second mark 1.
  ZYNQrlCtxBarCondition();
  ~ZYNQrlCtxBarCondition() override;

  void SetData(unsigned char negation, unsigned char second) override;

  // True when `other` is another object (identity, not content).
  virtual bool operator!=(const ZYNQrlCtxBarCondition& other) const;
  // The negation of the virtual operator!=.
  virtual bool operator==(const ZYNQrlCtxBarCondition& other) const;
  // A new collection whose AND list holds a clone of this condition, then a
  // clone of `other`.
  virtual ZYNQrlCtxBarConditionCollection operator*(const ZYNQrlCtxBarCondition& other) const;
  // The same with the OR list.
  virtual ZYNQrlCtxBarConditionCollection operator+(const ZYNQrlCtxBarCondition& other) const;
  // Toggles the negation mark; this condition.
  virtual ZYNQrlCtxBarCondition& operator!();

  // Conditions are not made by name: null.
  static ZYNBaseUnknown* CreateItself();

 protected:
  // Copies both marks.
  ZYNQrlCtxBarCondition(const ZYNQrlCtxBarCondition& other);

  unsigned char _negation;
  unsigned char _second;
};

ZYNBaseUnknown* CreateBOAZYNIQrlCtxBarConditionZYNQrlCtxBarCondition();

// The result type of the operators.
#include "ZYNQrlCtxBarConditionCollection.h"
