// A join of context-bar conditions: it holds when every item of its AND list
// holds and, if its OR list has items, one of them holds. The items are
// asked in order and no more than needed.
//
// Copies share the item objects (each gains a reference per holder), so
// marks set on an item show in every copy; the copy's own marks start again
// at 0 and 1. Assigning a collection appends the other's items to this one.
#pragma once

#include "ZYNLists.h"
#include "ZYNQrlCtxBarCondition.h"

// The collection's own operators hide the base's on purpose: a condition
// joined to a collection is appended to a copy of it, two collections nest.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"

class ZYNQrlCtxBarConditionCollection : public ZYNQrlCtxBarCondition {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarConditionCollection)
 public:
  // Marks 0 and 1, empty lists, mode 0.
  ZYNQrlCtxBarConditionCollection();
  // Marks 0 and 1, the other's items appended, its mode.
  ZYNQrlCtxBarConditionCollection(const ZYNQrlCtxBarConditionCollection& other);
  ~ZYNQrlCtxBarConditionCollection() override;

  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override;
  // A copy (as the copy constructor makes it).
  ZYNIQrlCtxBarCondition* Clone() const override;

  // Both collections cloned into a new collection as two items.
  ZYNQrlCtxBarConditionCollection operator*(const ZYNQrlCtxBarConditionCollection& other) const;
  ZYNQrlCtxBarConditionCollection operator+(const ZYNQrlCtxBarConditionCollection& other) const;
  // A copy of this collection with a clone of `other` appended to its AND
  // list, respectively OR list.
  ZYNQrlCtxBarConditionCollection operator*(const ZYNIQrlCtxBarCondition& other) const;
  ZYNQrlCtxBarConditionCollection operator+(const ZYNIQrlCtxBarCondition& other) const;
  // Appends a clone of `other` to this collection's AND list, respectively
  // OR list.
  ZYNQrlCtxBarConditionCollection& operator*=(const ZYNIQrlCtxBarCondition& other);
  ZYNQrlCtxBarConditionCollection& operator+=(const ZYNIQrlCtxBarCondition& other);
  // Appends the other's AND and OR items to this collection's lists; nothing
  // is removed and the mode stays.
  ZYNQrlCtxBarConditionCollection& operator=(const ZYNQrlCtxBarConditionCollection& other);
  // Equal when both lists hold the same condition objects in the same order
  // and the modes are equal.
  bool operator==(const ZYNQrlCtxBarConditionCollection& other) const;
  bool operator!=(const ZYNQrlCtxBarConditionCollection& other) const;
  using ZYNQrlCtxBarCondition::operator==;
  using ZYNQrlCtxBarCondition::operator!=;

  // The ZYNIQrlCtxBarCondition items, from 0; a slot may be empty.
  const ZYNOmxBaseVector& GetAndList() const { return _and; }
  const ZYNOmxBaseVector& GetOrList() const { return _or; }
  unsigned char GetMode() const { return _mode; }

 private:
  // Appends a clone of the condition, the list taking the clone's reference.
  static void AppendClone(ZYNOmxBaseVector& list, const ZYNIQrlCtxBarCondition& condition);
  static void AppendShared(ZYNOmxBaseVector& list, const ZYNOmxBaseVector& items);

  ZYNOmxBaseVector _and;
  ZYNOmxBaseVector _or;
  unsigned char _mode = 0;
};

#pragma GCC diagnostic pop
