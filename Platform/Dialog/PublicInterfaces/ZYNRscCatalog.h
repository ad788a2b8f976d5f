// Resource catalogs: values (icon names, mostly) by catalog and key.
#pragma once

#include "ZYNString.h"

class ZYNRscCatalog {
 public:
  // The value of `key` in `catalog`, or the empty text when the catalog has
  // none. The stand-in answers a value defined by the test, else
  // "catalog.key", except for keys made missing (empty).
  static ZYNString BuildValue(const ZYNString& catalog, const ZYNString& key);

  ZYNRscCatalog() = delete;
};
