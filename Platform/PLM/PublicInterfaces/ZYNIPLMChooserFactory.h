// Makes product-data choosers.
#pragma once

#include "ZYNIPLMChooser.h"

extern const IID IID_ZYNIPLMChooserFactory;

class ZYNIPLMChooserFactory : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMChooserFactory, ZYNBaseUnknown)
 public:
  // 1: a new chooser named `name` over `parent` (`chooser` receives it with
  // a reference); E_FAIL, and null, when none can be made.
  virtual HRESULT CreateChooser(ZYNDialog* parent, const ZYNString& name, ZYNIPLMChooser*& chooser) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMChooserFactory);
