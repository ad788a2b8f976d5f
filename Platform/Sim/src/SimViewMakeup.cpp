/*
 * Gives a view its makeup object, hidden or shown, with the view as father; a second call replaces
 * the makeup but keeps the facet.
 */
#include "SimViewMakeup.h"

#include "SimDrafting.h"
#include "SimVisu.h"

namespace sim::drafting {

Object* AddMakeup(Object& view, const std::string& name, bool hidden) {
  auto* facet = view.Get<MakeupFacet>();
  if (!facet) facet = view.Add<MakeupFacet>();
  facet->makeup = Object::Make("DrwMakeup");
  facet->makeup->name = name;
  facet->makeup->Add<SpecObjectFacet>()->father = &view;
  facet->makeup->Add<visu::VisPropertiesFacet>()->show = hidden ? 1 : 0;
  return facet->makeup.get();
}

}  // namespace sim::drafting
