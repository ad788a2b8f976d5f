#include "ZYNDftModelToolbox.h"

#include "SimViewMakeup.h"

ZYNBaseUnknown_var ZYNDftModelToolbox::FindMakeup(ZYNBaseUnknown* view) {
  auto* owner = view ? dynamic_cast<sim::Object*>(view->GetImpl()) : nullptr;
  const auto* facet = owner ? owner->Get<sim::drafting::MakeupFacet>() : nullptr;
  return facet ? ZYNBaseUnknown_var(facet->makeup.get()) : ZYNBaseUnknown_var();
}
