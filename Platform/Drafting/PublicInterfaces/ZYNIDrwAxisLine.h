// An axis line.
#pragma once

#include "ZYNBaseUnknown.h"

// Adds no operations of its own, so answering it just identifies the object.
extern const IID IID_ZYNIDrwAxisLine;

class ZYNIDrwAxisLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAxisLine, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwAxisLine);
