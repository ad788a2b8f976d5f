// A document of the session: the root of the paths of its objects.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDocument : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNDocument)
 public:
  ZYNDocument() = default;

 protected:
  ~ZYNDocument() override = default;
};
