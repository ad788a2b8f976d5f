// The make-ups of drafting views: the frame objects that show a view on its
// sheet, found by ZYNDftModelToolbox::FindMakeup.
#pragma once

#include "SimGuard.h"

#include <string>

#include "SimObject.h"

namespace sim::drafting {

// What FindMakeup answers for the view (answers no interface).
class MakeupFacet : public ZYNBaseUnknown {
 public:
  Ref<Object> makeup;
};

// Gives the view a make-up of late type "DrwMakeup", named `name`, with
// visualisation properties (shown unless `hidden`); the view keeps it.
Object* AddMakeup(Object& view, const std::string& name, bool hidden = false);

}  // namespace sim::drafting
