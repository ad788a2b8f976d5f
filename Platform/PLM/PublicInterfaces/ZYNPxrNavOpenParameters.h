// How product-data elements are opened: a mode value of bit flags.
#pragma once

class ZYNPxrNavOpenParameters {
 public:
  void SetModeValue(unsigned int mode) { _mode = mode; }
  unsigned int GetModeValue() const { return _mode; }

 private:
  unsigned int _mode = 0;
};
