// Services of the product-data session.
#pragma once

#include "ZYNIPLMOpen.h"

class ZYNPLMServices {
 public:
  // The open service (`out` receives it with a reference). E_FAIL, and
  // null, when the session offers none.
  static HRESULT GetOpenServices(ZYNIPLMOpen*& out);

  ZYNPLMServices() = delete;
};
