// What an annotation's anchor is attached to: the element it follows. Holds a
// reference on that element for as long as it lives; copies share the
// element.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNAnnAssociativity {
 public:
  ZYNAnnAssociativity() = default;
  // Null: attached to nothing.
  explicit ZYNAnnAssociativity(ZYNBaseUnknown* element) : _element(element) {}

  // No reference added; null when attached to nothing.
  ZYNBaseUnknown* GetElement() const { return _element.get(); }
  void SetElement(ZYNBaseUnknown* element) { _element = element; }

 private:
  ZYNBaseUnknown_var _element;
};
