/*
 * Answers path queries by turning stored chains of objects into path elements, outermost call by
 * call through PathOf or AppendTail. The context manager replaces the caller's path with the
 * active sheet or view path, whereas the path builders extend a given path with a tail.
 */
#include "SimWorkingContext.h"

namespace sim::drafting {

ZYNPathElement PathOf(const Chain& chain) {
  ZYNPathElement path;
  for (ZYNBaseUnknown* object : chain) path.AddChildElement(object);
  return path;
}

HRESULT ContextManagerFacet::Give(ZYNBaseUnknown* object, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (!object) return S_FALSE;
  return object->QueryInterface(iid, out);
}

HRESULT ContextManagerFacet::GetActiveSheetPath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  // The editor is recorded even when no path is set and the answer is S_FALSE.
  editorsSeen.push_back(editor);
  if (sheetPath.empty()) return S_FALSE;
  path = PathOf(sheetPath);
  return S_OK;
}

HRESULT ContextManagerFacet::GetActiveViewPath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  editorsSeen.push_back(editor);
  if (viewPath.empty()) return S_FALSE;
  path = PathOf(viewPath);
  return S_OK;
}

namespace {
void AppendTail(ZYNPathElement& path, const Chain& tail, const ZYNBaseUnknown* facet) {
  // Without a tail, the path ends with the object that carries the facet.
  if (tail.empty()) {
    path.AddChildElement(facet->GetImpl());
    return;
  }
  for (ZYNBaseUnknown* object : tail) path.AddChildElement(object);
}
}  // namespace

HRESULT BuildPathFromViewFacet::CompletePath(ZYNPathElement& path) {
  if (SUCCEEDED(answer)) AppendTail(path, tail, this);
  return answer;
}

HRESULT BuildPathFacet::ExtractPathElement(ZYNPathElement* base, ZYNPathElement** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // With leavePathOnFailure set, a failing answer still comes with a new path, so the caller must
  // release the output whatever the HRESULT.
  if (FAILED(answer) && !leavePathOnFailure) return answer;
  // Working on a clone leaves the caller's base path unchanged.
  ZYNPathElement* built = base ? base->Clone() : new ZYNPathElement();
  AppendTail(*built, tail, this);
  *out = built;
  return answer;
}

}  // namespace sim::drafting
