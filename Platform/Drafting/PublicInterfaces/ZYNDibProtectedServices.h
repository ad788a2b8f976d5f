// Protected model services.
#pragma once

#include "ZYNLists.h"

class ZYNDibProtectedServices {
 public:
  // Deletes the feature (a support plane) from its owner (journal channel
  // "mbd.deleteSpec"). E_FAIL, nothing deleted, when it has no owner or may
  // not be deleted.
  static HRESULT DeleteSpec(ZYNBaseUnknown* object);
  ZYNDibProtectedServices() = delete;
};
