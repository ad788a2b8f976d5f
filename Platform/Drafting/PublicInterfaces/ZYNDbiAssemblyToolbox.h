// Placement of a mechanical part in its assembly context.
#pragma once

#include "ZYNMathTransformation.h"
#include "ZYNPathElement.h"

class ZYNDbiAssemblyToolbox {
 public:
  // The transformation that takes the mechanical part's coordinates into its
  // context's. The stand-in composes the positions (ZYNIMovable) of the
  // path's elements, from the root to the leaf; elements without one count
  // as the identity, and so does a null path (E_FAIL then).
  static HRESULT GetMechPartToContextTransfo(ZYNPathElement* path, ZYNMathTransformation& transformation);

  ZYNDbiAssemblyToolbox() = delete;
};
