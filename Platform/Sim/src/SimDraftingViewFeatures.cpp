/*
 * Serves view features such as locks, reframe areas and positioning links from stored fields, with
 * a stored HRESULT deciding whether most calls go through. An area must be set before it can be
 * read back.
 */
#include "SimDraftingViewFeatures.h"

namespace sim::drafting {

HRESULT DrwLockFacet::IsLocked(bool& lockedOut, const ZYNString& lockName) {
  if (FAILED(answer)) return answer;
  if (!lockName.empty()) return E_INVALIDARG;
  lockedOut = locked;
  return answer;
}

HRESULT ViewEditorFacet::GetJudgeIID(IID& iid) {
  if (FAILED(answer)) return answer;
  iid = judge;
  return answer;
}

HRESULT ReframeAreaFacet::SetAreaDefinition(const ZYNMathPoint2D& originIn, double widthIn, double heightIn) {
  // Any code but S_OK refuses the write, so even S_FALSE leaves the area as it was.
  if (setAnswer != S_OK) return setAnswer;
  origin = originIn;
  width = widthIn;
  height = heightIn;
  defined = true;
  ++writes;
  return S_OK;
}

HRESULT ReframeAreaFacet::GetAreaDefinition(ZYNMathPoint2D& originOut, double& widthOut, double& heightOut) {
  if (FAILED(failure)) return failure;
  // S_FALSE passes SUCCEEDED while the outputs stay unset, so callers must compare with S_OK.
  if (!defined) return S_FALSE;
  originOut = origin;
  widthOut = width;
  heightOut = height;
  return S_OK;
}

HRESULT ViewPositioningLinkFacet::GetReferenceView(ZYNBaseUnknown_var& referenceOut) {
  referenceOut = reference;
  return reference ? S_OK : S_FALSE;
}

HRESULT ViewPositioningLinkFacet::IsOrientationLinked(unsigned char& linkedOut) {
  if (FAILED(orientationAnswer)) return orientationAnswer;
  linkedOut = orientationLinked;
  return orientationAnswer;
}

}  // namespace sim::drafting
