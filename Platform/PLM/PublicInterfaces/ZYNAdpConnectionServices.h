// The product-data session's connection.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNAdpConnectionServices {
 public:
  // `connected` := 1 when the session is connected to the environment of
  // that name, else 0; S_OK.
  static HRESULT IsConnected(const ZYNString& environment, unsigned char& connected);

  ZYNAdpConnectionServices() = delete;
};
