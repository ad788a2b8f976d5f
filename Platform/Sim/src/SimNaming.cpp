/*
 * Gives layouts their list of visualisation filters and gives views a structured name. Both parts
 * create their facets on first use and reuse them later. A view name is an object with three text
 * parameters and a formula relation; SetViewName writes it, and ViewNameParts reads it back
 * through ZYNDbiViewToolbox.
 */
#include "SimNaming.h"

#include "SimKnowledge.h"

namespace sim::naming {

HRESULT VisuFiltersFacet::GetNbFilters(unsigned int& count) {
  count = static_cast<unsigned int>(filters.size());
  return S_OK;
}

HRESULT VisuFiltersFacet::GetFilter(unsigned int index, ZYNBaseUnknown_var& filter) {
  // Filters count from 1, so index 1 reads filters[0]. On 0 or a number past the end the output is
  // cleared, so no earlier filter remains in it.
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
  // The alias is set to the same text as the name, so a lookup by either gives one answer.
  knowledge::SetAlias(*filter, name);
  VisuFilters(layout).filters.emplace_back(filter.get());
  return filter.get();
}

}  // namespace sim::naming

#include "ZYNCkeTextParm.h"
#include "ZYNDbiViewToolbox.h"

namespace sim::naming {

ZYNViewNameData& SetViewName(Object& view, const std::string& prefix, const std::string& ident,
                             const std::string& suffix, const std::string& formula) {
  ZYNViewNameOwnerData* owner = view.Get<ZYNViewNameOwnerData>();
  // Only the first call builds the name object with its parameters and relation. Later calls keep
  // those objects and overwrite their contents, so pointers to them still see the current values.
  if (!owner) {
    owner = view.Add<ZYNViewNameOwnerData>();
    Ref<Object> nameObject = Object::Make("ViewName");
    ZYNViewNameData* data = nameObject->Add<ZYNViewNameData>();
    for (const char* member : {"Prefix", "Ident", "Suffix"}) {
      Ref<Object> parm = Object::Make("Parameter");
      parm->Add<ZYNCkeTextParm>();
      data->members.emplace_back(member, ZYNBaseUnknown_var(parm.get()));
    }
    Ref<Object> relation = Object::Make("Relation");
    relation->Add<ZYNCkeTextRelation>();
    data->members.emplace_back("Formula", ZYNBaseUnknown_var(relation.get()));
    owner->nameObject = ZYNBaseUnknown_var(nameObject.get());
  }
  // Fetched again through the owner so that a new and an existing name object take the same path
  // from here.
  auto* data = dynamic_cast<Object*>(owner->nameObject.get())->Get<ZYNViewNameData>();
  const std::pair<const char*, const std::string*> parts[] = {
      {"Prefix", &prefix}, {"Ident", &ident}, {"Suffix", &suffix}};
  for (const auto& [name, value] : parts)
    dynamic_cast<Object*>(data->GetMember(name).get())->Get<ZYNCkeTextParm>()->value = ZYNUnicodeString(*value);
  // Formula is backed by a relation, not a text parameter, so it cannot join the loop above.
  dynamic_cast<Object*>(data->GetMember("Formula").get())->Get<ZYNCkeTextRelation>()->formula =
      ZYNUnicodeString(formula);
  return *data;
}

std::vector<std::string> ViewNameParts(Object& view) {
  ZYNUnicodeString p, i, s, f, full;
  // A failed read gives an empty vector; a successful one gives five strings in the order prefix,
  // ident, suffix, formula, full name, with empty parts kept in place.
  if (FAILED(ZYNDbiViewToolbox::GetViewNameValues(&view, p, i, s, f, full))) return {};
  return {p.ToUTF8(), i.ToUTF8(), s.ToUTF8(), f.ToUTF8(), full.ToUTF8()};
}

}  // namespace sim::naming
