/*
 * Wraps its own copy of an occurrence path and derives other paths from it. One method cuts the
 * path back to the nearest enclosing occurrence; the other finds the wrapped leaf inside a longer
 * path and cuts that path there. Both work on copies, so the source paths stay unchanged.
 */
#include "ZYNPLMOccurrenceWrapper.h"

#include "ZYNDictionary.h"
#include "ZYNIMovable.h"
#include "ZYNIPLMNavOccurrence.h"
#include "ZYNIPLMNavRepOccurrence.h"
#include "ZYNIPrtPart.h"

const IID IID_ZYNIPLMNavOccurrence = {0x5A1F0901, 0x9B09, 0x4D00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x01}};
const IID IID_ZYNIPLMNavRepOccurrence = {0x5A1F0902, 0x9B09, 0x4D00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x02}};
const IID IID_ZYNIMovable = {0x5A1F0903, 0x9B09, 0x4D00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x03}};

namespace {
// Sub-paths are asked by interface name: the object modeler knows these
// product-structure interfaces by name from the start.
[[maybe_unused]] const bool g_named = [] {
  ZYNInterfaceMeta(ZYNIPLMNavOccurrence::InterfaceName(), IID_ZYNIPLMNavOccurrence);
  ZYNInterfaceMeta(ZYNIPLMNavRepOccurrence::InterfaceName(), IID_ZYNIPLMNavRepOccurrence);
  ZYNInterfaceMeta(ZYNIPrtPart::InterfaceName(), IID_ZYNIPrtPart);
  return true;
}();
}  // namespace

ZYNPLMOccurrenceWrapper::ZYNPLMOccurrenceWrapper(const ZYNPathElement* path) {
  if (path) _path = *path;
}

HRESULT ZYNPLMOccurrenceWrapper::GetFather(ZYNPLMOccurrenceWrapper& father) const {
  // Here end is the length of the candidate path. It starts one short of the full length, so the
  // leaf is never its own father, and elements that are not navigation occurrences are passed
  // over.
  for (int end = _path.GetSize() - 1; end > 0; --end) {
    if (!ZYNIPLMNavOccurrence_var(_path[end - 1])) continue;
    ZYNPathElement up(_path);
    while (up.GetSize() > end) up.RemoveLeafElement();
    father._path = up;
    return S_OK;
  }
  return E_FAIL;
}

ZYNPathElement* ZYNPLMOccurrenceWrapper::BuildPathElement(const ZYNPathElement* path) const {
  if (!path || _path.GetSize() == 0) return nullptr;
  ZYNBaseUnknown* occurrence = _path[_path.GetSize() - 1];
  // Searches from the leaf upwards, so the deepest match wins: with leaf B and the path A, B, C,
  // the clone is cut to A, B. The caller owns the clone.
  for (int end = path->GetSize(); end > 0; --end) {
    if (!(*path)[end - 1]->IsEqual(occurrence)) continue;
    ZYNPathElement* built = path->Clone();
    while (built->GetSize() > end) built->RemoveLeafElement();
    return built;
  }
  return nullptr;
}
