// Drawing-side enumerations of view boxes.
#pragma once

struct ZYNDbiViewBoxDefs {
  // The edge of the box a dimension gives.
  enum ZYNViewBoxDim { ZYNViewBoxDimX = 0, ZYNViewBoxDimY = 1, ZYNViewBoxDimZ = 2 };
  // Where the axis position lies: the centre of the box (0) or its corner.
  enum ZYNViewBoxAxisMode { ZYNViewBoxAxisCentered = 0, ZYNViewBoxAxisCorner = 1 };
};
