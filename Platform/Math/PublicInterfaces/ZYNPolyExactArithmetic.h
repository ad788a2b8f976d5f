// The arithmetic that the polygon operators compute in. Its mode selects how
// exactly coordinates are compared (2: exact predicates over doubles).
#pragma once

class ZYNPolyExactArithmetic {
 public:
  explicit ZYNPolyExactArithmetic(int mode = 2) : _mode(mode) {}
  int GetMode() const { return _mode; }

 private:
  int _mode;
};
