// The measuring mode of a dimension. Its values are the codes of the
// platform's dimension model, passed through unchanged; the library adds one
// of its own, for 3D dimensions measured with a leader.
#pragma once

enum ZYNQrlDimMeasuringMode : int {
  ZYNQrlDimMeasuringModeWithLeader = 8,
};
