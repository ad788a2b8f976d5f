// Model-side enumerations of view boxes; their values are those of the
// drawing side.
#pragma once

struct ZYNDibViewBoxDefs {
  enum DifViewBoxDim { DifViewBoxDimX = 0, DifViewBoxDimY = 1, DifViewBoxDimZ = 2 };
  enum DifViewBoxAxisMode { DifViewBoxAxisCentered = 0, DifViewBoxAxisCorner = 1 };
};
