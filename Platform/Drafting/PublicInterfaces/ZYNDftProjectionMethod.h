// The projection method of a drawing's views.
#pragma once

enum ZYNDftProjectionMethod : int {
  ZYNDftFirstAngle = 0,
  ZYNDftThirdAngle = 1,
};
