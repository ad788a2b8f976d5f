// A command header whose items offer a set of exclusive entries.
#pragma once

#include "ZYNCommandHeader.h"

class ZYNRadioHeader : public ZYNCommandHeader {
  ZYN_DECLARE_CLASS(ZYNRadioHeader)
 public:
  ZYNRadioHeader() = default;

  // The entry shown selected (from 1); -1 selects none. The second argument
  // is the platform's and changes nothing in the stand-in.
  void SetSelectedEntry(int entry, int = 0) { _entry = entry; }
  int GetSelectedEntry() const { return _entry; }

 protected:
  ~ZYNRadioHeader() override = default;

 private:
  int _entry = -1;
};
