/*
 * Keeps a view's visualisation filters and its visibility in 3D. AddVisuFilter fills the list that
 * FilterOwnerFacet reads by an index starting at 1, and reading and writing visibility are split
 * over two facets on one object.
 */
#include "SimLayoutVisuFilters.h"

namespace sim::drafting {

HRESULT FilterOwnerFacet::GetNbFilters(unsigned int& count) {
  if (FAILED(countAnswer)) return countAnswer;
  // claimedCount can differ from the real size; GetFilter checks the index against the stored
  // filters only.
  count = claimedCount ? *claimedCount : static_cast<unsigned int>(filters.size());
  return countAnswer;
}

HRESULT FilterOwnerFacet::GetFilter(unsigned int index, ZYNBaseUnknown_var& filter) {
  ++filterRequests;
  // Cleared before the checks, so a failed request does not leave an old filter in the caller's
  // variable.
  filter = nullptr;
  if (FAILED(filterAnswer)) return filterAnswer;
  if (index < 1 || index > filters.size()) return E_FAIL;
  filter = filters[index - 1].get();
  return filter ? S_OK : E_FAIL;
}

HRESULT Visible3DSetFacet::SetVisibleIn3D(unsigned char visible) {
  if (FAILED(answer)) return answer;
  written.push_back(visible);
  // Passes the value to the reading facet, if the owner has one, so a later read agrees with the
  // write.
  if (Object* owner = OwnerOf(this))
    if (auto* get = owner->Get<Visible3DGetFacet>()) get->visible = visible != 0;
  return answer;
}

Ref<Object> AddVisuFilter(Object& owner, const std::string& name, int kind) {
  Ref<Object> filter = Object::Make("Filter2DL");
  filter->name = name;
  filter->Add<FilterAccessFacet>()->kind = kind;
  auto* facet = owner.Get<FilterOwnerFacet>();
  if (!facet) facet = owner.Add<FilterOwnerFacet>();
  facet->filters.push_back(filter.get());
  return filter;
}

Visible3DGetFacet* AddVisibility3D(Object& view, bool visible) {
  auto* get = view.Add<Visible3DGetFacet>();
  get->visible = visible;
  view.Add<Visible3DSetFacet>();
  return get;
}

}  // namespace sim::drafting
