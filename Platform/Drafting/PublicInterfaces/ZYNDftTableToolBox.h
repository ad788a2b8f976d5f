// Services over drafting tables.
#pragma once

class ZYNDftTableToolBox {
 public:
  // The most cells a command visits one by one; past it, a command treats
  // the range as a whole.
  static int GetCellsMaxNumberToLoop();

  ZYNDftTableToolBox() = delete;
};
