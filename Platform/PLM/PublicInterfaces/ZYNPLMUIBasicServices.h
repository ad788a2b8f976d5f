// User-interface services of the product data.
#pragma once

#include "ZYNIPLMChooserFactory.h"

class ZYNPLMUIBasicServices {
 public:
  // The chooser factory (`factory` receives it with a reference); E_FAIL,
  // and null, when the session offers none.
  static HRESULT GetPLMChooserFactory(ZYNIPLMChooserFactory*& factory);

  ZYNPLMUIBasicServices() = delete;
};
