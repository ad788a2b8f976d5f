/*
 * Stores one current filter per view and hands it out through the requested interface, where no
 * filter counts as a success with a null pointer.
 */
#include "SimLayoutMenu.h"

namespace sim::drafting {

HRESULT ViewVisuFilterFacet::GetCurrentFilter(const IID& iid, void** filter) {
  if (!filter) return E_INVALIDARG;
  *filter = nullptr;
  if (FAILED(answer)) return answer;
  if (!current) return S_OK;
  return current->QueryInterface(iid, filter);
}

HRESULT ViewVisuFilterFacet::SetCurrentFilter(ZYNBaseUnknown* filter) {
  if (FAILED(setAnswer)) return setAnswer;
  current = filter;
  ++writes;
  return setAnswer;
}

}  // namespace sim::drafting
