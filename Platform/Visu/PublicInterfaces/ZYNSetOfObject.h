// A set of displayed objects whose displays a commit searches.
#pragma once

#include "ZYNPathElement.h"

class ZYNSetOfObject : public ZYNSO {
  ZYN_DECLARE_CLASS(ZYNSetOfObject)
};
