// What the ditto services answer for an object of the stand-in.
#pragma once

#include "SimGuard.h"

#include "ZYNBaseUnknown.h"

namespace sim::drafting {

// Read by ZYNDfsDittoServices (answers no interface). Without it a ditto is
// not exposable and an element is modifiable.
class DittoServicesFacet : public ZYNBaseUnknown {
 public:
  HRESULT exposable = S_FALSE;   // IsDittoExposable
  unsigned char modifiable = 1;  // IsModifiable, with `modifiableAnswer`
  HRESULT modifiableAnswer = S_OK;
};

}  // namespace sim::drafting
