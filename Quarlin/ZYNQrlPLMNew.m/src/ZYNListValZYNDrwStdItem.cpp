/*
 * Owning list of standards built on a collection of untyped pointers. Append stores a heap copy of
 * the item, and the removal methods delete it, so callers keep their own items. Positions run from
 * 1 to Size(), and 0 from Locate means not found.
 */
#include "ZYNListValZYNDrwStdItem.h"

#include <stdexcept>

ZYNListValZYNDrwStdItem::ZYNListValZYNDrwStdItem(int capacity) { Reserve(capacity); }

ZYNListValZYNDrwStdItem::ZYNListValZYNDrwStdItem(int capacity, int) { Reserve(capacity); }

ZYNListValZYNDrwStdItem::ZYNListValZYNDrwStdItem(const ZYNListValZYNDrwStdItem& other) : ZYNRawCollPV() {
  Reserve(other.Size());
  for (int i = 1; i <= other.Size(); ++i) Append(other[i]);
}

ZYNListValZYNDrwStdItem& ZYNListValZYNDrwStdItem::operator=(const ZYNListValZYNDrwStdItem& other) {
  // Without this test, RemoveAll would delete the very entries to be copied.
  if (this == &other) return *this;
  RemoveAll();
  Reserve(other.Size());
  for (int i = 1; i <= other.Size(); ++i) Append(other[i]);
  return *this;
}

ZYNListValZYNDrwStdItem::~ZYNListValZYNDrwStdItem() { RemoveAll(); }

ZYNDrwStdItem* ZYNListValZYNDrwStdItem::At(int position) const {
  auto* item = static_cast<ZYNDrwStdItem*>(ZYNRawCollPV::operator[](position));
  // The accessors return references, so a null entry has to end in an exception here.
  if (!item) throw std::out_of_range("ZYNListValZYNDrwStdItem position");
  return item;
}

ZYNDrwStdItem& ZYNListValZYNDrwStdItem::operator[](int position) { return *At(position); }

const ZYNDrwStdItem& ZYNListValZYNDrwStdItem::operator[](int position) const { return *At(position); }

void ZYNListValZYNDrwStdItem::Append(const ZYNDrwStdItem& item) {
  auto* copy = new ZYNDrwStdItem(item);
  try {
    ZYNRawCollPV::Append(copy);
  } catch (...) {
    // Until the base list has accepted the pointer nobody else owns the copy, so it is freed
    // before the exception goes on.
    delete copy;
    throw;
  }
}

int ZYNListValZYNDrwStdItem::Locate(const ZYNDrwStdItem& item, int start) const {
  // A start below 1 is raised to 1. Of several equal items the first at or after `start` is given.
  for (int i = start < 1 ? 1 : start; i <= Size(); ++i)
    if (*At(i) == item) return i;
  return 0;
}

void ZYNListValZYNDrwStdItem::RemovePosition(int position) {
  // At throws on a null entry before anything is changed. The entry is deleted first, as its
  // pointer is gone once the slot is removed.
  delete At(position);
  ZYNRawCollPV::RemovePosition(position);
}

void ZYNListValZYNDrwStdItem::RemoveAll(ZYNRawCollPV::MemoryHandling handling) {
  // The base collection knows just raw pointers and cannot destroy the items, so they are deleted
  // before the slots are dropped.
  for (int i = Size(); i >= 1; --i) delete static_cast<ZYNDrwStdItem*>(ZYNRawCollPV::operator[](i));
  ZYNRawCollPV::RemoveAll(handling);
}

// Order counts: A, B differs from B, A.
bool ZYNListValZYNDrwStdItem::operator!=(const ZYNListValZYNDrwStdItem& other) const {
  if (this == &other) return false;
  if (Size() != other.Size()) return true;
  for (int i = 1; i <= Size(); ++i)
    if (*At(i) != other[i]) return true;
  return false;
}
