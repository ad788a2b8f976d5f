#include "SimNaming.h"

#include "SimKnowledge.h"

namespace sim::naming {

HRESULT VisuFiltersFacet::GetNbFilters(unsigned int& count) {
  count = static_cast<unsigned int>(filters.size());
  return S_OK;
}

HRESULT VisuFiltersFacet::GetFilter(unsigned int index, ZYNBaseUnknown_var& filter) {
  if (index < 1 || index > filters.size()) {
    filter = nullptr;
    return E_FAIL;
  }
  filter = filters[index - 1].get();
  return S_OK;
}

VisuFiltersFacet& VisuFilters(Object& layout) {
  if (auto* facet = layout.Get<VisuFiltersFacet>()) return *facet;
  return *layout.Add<VisuFiltersFacet>();
}

Object* AddFilter(Object& layout, const std::string& name) {
  Ref<Object> filter = Object::Make("Filter2DL");
  filter->name = name;
  knowledge::SetAlias(*filter, name);
  VisuFilters(layout).filters.emplace_back(filter.get());
  return filter.get();
}

}  // namespace sim::naming
