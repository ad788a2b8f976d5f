/*
 * Keeps section boundaries with their visual properties, and the boundary range of each sub-view.
 * Boundaries are added by AddSectionBoundary and read by an index starting at 1.
 */
#include "SimLayoutSections.h"

namespace sim::drafting {

HRESULT SectionBoundariesFacet::GetVisualProperties(ZYN2DLSectionBoundariesVP& out) {
  if (FAILED(answer)) return answer;
  out = properties;
  return answer;
}

HRESULT SectionBoundariesFacet::SetVisualProperties(const ZYN2DLSectionBoundariesVP& in) {
  if (FAILED(setAnswer)) return setAnswer;
  properties = in;
  ++propertyWrites;
  return setAnswer;
}

int SectionBoundariesFacet::GetBoundaryCount() {
  // A claimedCount of zero or more overrides the real size. With 5 claimed and 2 stored, the count
  // is 5 but GetBoundary(3) returns null, so callers must check each boundary.
  return claimedCount >= 0 ? claimedCount : static_cast<int>(boundaries.size());
}

ZYNI2DLSectionBoundary_var SectionBoundariesFacet::GetBoundary(int index) {
  if (index < 1 || index > static_cast<int>(boundaries.size()) || !boundaries[index - 1]) return nullptr;
  return ZYNI2DLSectionBoundary_var(static_cast<ZYNBaseUnknown*>(boundaries[index - 1].get()));
}

HRESULT SectionSubViewBoundsFacet::GetSubViewBoundaries(ZYNBaseUnknown* subView, int& low, int& high) {
  // By identity: the caller may hold any interface of the sub-view.
  for (const auto& [view, range] : ranges) {
    // A null sub-view matches nothing and ends in E_FAIL with low and high untouched.
    if (!subView || view->IsEqual(subView) != 1) continue;
    low = range.first;
    high = range.second;
    return S_OK;
  }
  return E_FAIL;
}

Object* AddSectionBoundary(SectionBoundariesFacet& boundaries, bool shown, bool shownInSection) {
  Ref<Object> boundary = Object::Make("SectionBoundary2DL");
  auto* facet = boundary->Add<SectionBoundaryFacet>();
  facet->shown = shown;
  facet->shownInSection = shownInSection;
  boundaries.boundaries.push_back(boundary);
  // The pointer stays valid through the reference that the boundaries list holds.
  return boundary.get();
}

}  // namespace sim::drafting
