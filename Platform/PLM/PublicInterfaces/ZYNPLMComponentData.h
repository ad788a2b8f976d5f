// What an opening gave: the component of each opened element.
#pragma once

#include <vector>

#include "ZYNIAdpPLMIdentificator.h"

class ZYNPLMComponentData {
 public:
  // The component opened for the element, queried for the interface. E_FAIL
  // when the element gave none.
  HRESULT GetComponent(ZYNIAdpPLMIdentificator* element, const IID& iid, void** out) const;
  // Platform side.
  void Add(ZYNIAdpPLMIdentificator* element, ZYNBaseUnknown* component);

 private:
  struct Opened {
    ZYNIAdpPLMIdentificator_var element;
    ZYNBaseUnknown_var component;
  };
  std::vector<Opened> _opened;
};
