// How a multi-selection panel compares the objects of a selection with the
// first one: the first object gives the value shown, the others are read in
// list order and the first one that differs makes the control mixed.
#pragma once

#include <functional>

// What an object that lacks the thing read counts as.
enum class ZYNQrlMissingRead {
  // It is left out of the comparison.
  Skip,
  // It counts with the value read for the object before it; before the
  // second object that is the start value (not the first object's value).
  Repeat,
};

template <class T>
struct ZYNQrlFirstVersusRestResult {
  T first{};  // the first object's value, or the start value
  bool firstRead = false;
  bool agree = true;
  int differingAt = 0;  // the position (from 1) of the first one that differs
};

// Compares the objects at positions 1 to `count`. `read` (position, value)
// writes the object's value and answers true, or answers false for an object
// that lacks what is read (the value is then left as it was). `same` tells
// two values apart (exact equality by default).
template <class T, class Read, class Same = std::equal_to<T>>
ZYNQrlFirstVersusRestResult<T> ZYNQrlReadFirstVersusRest(int count, const T& start, ZYNQrlMissingRead missing,
                                                         Read&& read, Same&& same = Same()) {
  ZYNQrlFirstVersusRestResult<T> result;
  result.first = start;
  if (count < 1) return result;
  {
    T value = start;
    result.firstRead = read(1, value);
    if (result.firstRead) result.first = value;
  }
  T carried = start;
  for (int position = 2; position <= count; ++position) {
    T value = carried;
    if (read(position, value))
      carried = value;
    else if (missing == ZYNQrlMissingRead::Skip)
      continue;
    if (!same(carried, result.first)) {
      result.agree = false;
      result.differingAt = position;
      break;
    }
  }
  return result;
}
