/*
 * Composes the positions of the elements along a path into one transformation from the last
 * element's frame to the context.
 */
#include "ZYNDbiAssemblyToolbox.h"

#include "ZYNIMovable.h"

HRESULT ZYNDbiAssemblyToolbox::GetMechPartToContextTransfo(ZYNPathElement* path,
                                                           ZYNMathTransformation& transformation) {
  transformation = ZYNMathTransformation();
  if (!path) return E_FAIL;
  for (int i = 0; i < path->GetSize(); ++i) {
    ZYNIMovable_var movable = (*path)[i];
    ZYNMathTransformation position;
    // An element that is not movable, or cannot give its position, is skipped and counts as
    // identity.
    if (movable && SUCCEEDED(movable->GetPosition(position))) transformation = transformation * position;
  }
  return S_OK;
}
