// Finds product-data elements.
#pragma once

#include "ZYNAdpComponentUniqueKey.h"
#include "ZYNIAdpPLMIdentificator.h"

class ZYNAdpComponentQuery {
 public:
  explicit ZYNAdpComponentQuery(ZYNIAdpErrorMonitor* monitor) : _monitor(monitor) {}
  // The element of the key (`out` receives it with a reference). E_FAIL for
  // an invalid or unknown key; S_OK may come with no element.
  HRESULT GetElementByUniqueKey(const ZYNAdpComponentUniqueKey& key, ZYNIAdpPLMIdentificator*& out);
  // The unique key of an element; `text`, when given, receives an
  // explanation of a failure. E_FAIL, and the key left empty, for a null or
  // unknown element.
  HRESULT GetUniqueKey(ZYNIAdpPLMIdentificator* element, ZYNAdpComponentUniqueKey& key,
                       ZYNUnicodeString* text = nullptr);

 private:
  ZYNIAdpErrorMonitor* _monitor;
};
