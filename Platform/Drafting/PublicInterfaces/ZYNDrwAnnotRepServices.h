// Services on the representations of annotations.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN2DBagRep;
class ZYN2DRep;

class ZYNDrwAnnotRepServices {
 public:
  // Splits an annotation's representation into two bags, as copies: with
  // option 1 its leader parts (drawn at the leaders' visual priority) go to
  // the first, the rest to the second. The representation stays the
  // caller's. E_INVALIDARG for a null argument or another option, E_FAIL for
  // a part that cannot be copied (the bags keep what was copied).
  static HRESULT SplitRep(ZYN2DRep* rep, ZYN2DBagRep* first, ZYN2DBagRep* second, int option);

  // The visual priority the leaders of annotations are drawn at.
  static constexpr int LeaderVisualPriority = 7;

  ZYNDrwAnnotRepServices() = delete;
};
