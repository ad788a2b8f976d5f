// The standards a combo offers, counting from 1. Each entry is an item of
// its own: copied on append, destroyed with its entry.
#pragma once

#include "ZYNDrwStdItem.h"
#include "ZYNRawCollPV.h"

class ZYNListValZYNDrwStdItem : private ZYNRawCollPV {
 public:
  ZYNListValZYNDrwStdItem() = default;
  // The first number is only a capacity hint.
  explicit ZYNListValZYNDrwStdItem(int capacity);
  ZYNListValZYNDrwStdItem(int capacity, int growth);
  ZYNListValZYNDrwStdItem(const ZYNListValZYNDrwStdItem& other);
  ZYNListValZYNDrwStdItem& operator=(const ZYNListValZYNDrwStdItem& other);
  ~ZYNListValZYNDrwStdItem();

  int Size() const { return ZYNRawCollPV::Size(); }
  // Counting from 1; a position out of range is a caller's error (it
  // throws std::out_of_range).
  ZYNDrwStdItem& operator[](int position);
  const ZYNDrwStdItem& operator[](int position) const;

  void Append(const ZYNDrwStdItem& item);
  // The first position at or after `start` whose item equals `item`; 0 when
  // none.
  int Locate(const ZYNDrwStdItem& item, int start = 1) const;
  void RemovePosition(int position);
  void RemoveAll(::ZYNRawCollPV::MemoryHandling handling = ::ZYNRawCollPV::KeepAllocation);

  bool operator==(const ZYNListValZYNDrwStdItem& other) const { return !(*this != other); }
  bool operator!=(const ZYNListValZYNDrwStdItem& other) const;

 private:
  ZYNDrwStdItem* At(int position) const;
};
