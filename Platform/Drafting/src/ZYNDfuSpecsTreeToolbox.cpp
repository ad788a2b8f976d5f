/*
 * Journals a redraw of the tree from an object, named by its display name or, if it is not a
 * ZYNISpecObject, by its late type.
 */
#include "ZYNDfuSpecsTreeToolbox.h"

#include <string>

#include "SimJournal.h"
#include "ZYNISpecObject.h"

HRESULT ZYNDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(ZYNBaseUnknown* object) {
  if (!object) return E_INVALIDARG;
  ZYNISpecObject_var feature = object;
  std::string name = feature ? feature->GetDisplayName().ToUTF8() : std::string(object->GetLateType());
  sim::Journal::Record("featureTree.redrawToLeaf", {{"object", name}});
  return S_OK;
}
