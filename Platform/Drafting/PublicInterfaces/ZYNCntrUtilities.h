// Services over connectors.
#pragma once

#include "ZYNIDrwConnector.h"

class ZYNCntrUtilities {
 public:
  // The items generated for the connector, appended to `items`; the two
  // integers select the items and are the platform's.
  static HRESULT GetGenItems(ZYNIDrwConnector* connector, ZYNListValZYNBaseUnknown_var& items, int, int);
  // The connector's type (4: a connector through a path of objects); 0 for a
  // null connector.
  static int GetCntrType(ZYNIDrwConnector* connector);
};
