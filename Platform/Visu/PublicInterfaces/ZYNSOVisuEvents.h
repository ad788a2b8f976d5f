// A set of visualisation events to commit together.
#pragma once

#include "ZYNPathElement.h"

class ZYNSOVisuEvents : public ZYNSO {
  ZYN_DECLARE_CLASS(ZYNSOVisuEvents)
};
