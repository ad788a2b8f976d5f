// Answered by drafting objects from which a representation template can be
// generated into a catalog.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftCatalogIntegration;

class ZYNIDftCatalogIntegration : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftCatalogIntegration, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftCatalogIntegration);
