/*
 * Removes features from their father and finds a view's make-up, both through facets. Deletion
 * detaches the feature instead of destroying it.
 */
#include "ZYNDftModelToolbox.h"

#include <algorithm>
#include <string>

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimJournal.h"
#include "SimViewGeometry.h"
#include "SimViewMakeup.h"
#include "SimViewText.h"
#include "ZYNIDibViewMakeUp.h"

HRESULT ZYNDftModelToolbox::DeleteSpec(ZYNBaseUnknown* object) {
  auto* feature = object ? dynamic_cast<sim::Object*>(object->GetImpl()) : nullptr;
  if (!feature || feature->Get<sim::drafting::UndeletableFacet>()) return E_FAIL;
  auto* place = feature->Get<sim::drafting::SpecObjectFacet>();
  sim::Object* father = place ? place->father : nullptr;
  auto* children = father ? father->Get<sim::drafting::NavigateFacet>() : nullptr;
  // A feature without a father, or whose father keeps no child list, cannot be deleted.
  if (!children) return E_FAIL;
  auto held = std::find_if(children->children.begin(), children->children.end(),
                           [&](const sim::Ref<ZYNBaseUnknown>& c) { return c.get() == feature; });
  if (held == children->children.end()) return E_FAIL;
  // A father that uses the feature as its text must forget it too, or it would go on naming a
  // deleted feature.
  if (auto* access = father->Get<sim::drafting::ViewTextAccessFacet>(); access && access->text == feature)
    access->text = nullptr;
  // Written once the checks have passed, so a refused deletion leaves no entry.
  sim::Journal::Record("model.deleteSpec", {{"object", feature->name}});
  // The caller's references keep the object until they go.
  sim::Ref<ZYNBaseUnknown> keep = *held;
  // erase drops the list's reference; keep holds the feature alive, because place, which belongs
  // to it, is still written below.
  children->children.erase(held);
  place->father = nullptr;
  return S_OK;
}

ZYNBaseUnknown_var ZYNDftModelToolbox::FindMakeup(ZYNBaseUnknown* view) {
  auto* owner = view ? dynamic_cast<sim::Object*>(view->GetImpl()) : nullptr;
  const auto* facet = owner ? owner->Get<sim::drafting::MakeupFacet>() : nullptr;
  // An existing facet decides even when its make-up is null; the view itself is considered only
  // when there is no facet.
  if (facet) return ZYNBaseUnknown_var(facet->makeup.get());
  return ZYNIDibViewMakeUp_var(view) ? ZYNBaseUnknown_var(view) : ZYNBaseUnknown_var();
}
