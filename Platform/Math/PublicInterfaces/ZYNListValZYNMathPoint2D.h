// A list of 2D points, counted from 1.
#pragma once

#include "ZYNLists.h"
#include "ZYNMathPlane.h"

using ZYNListValZYNMathPoint2D = ZYNListVal<ZYNMathPoint2D>;
