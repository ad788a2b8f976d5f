// The design table behind a drafting table.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDesignTableAppExtn;

class ZYNIDesignTableAppExtn : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDesignTableAppExtn, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDesignTableAppExtn);
