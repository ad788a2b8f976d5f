// A 2D annotation that carries leaders.
#pragma once

#include "ZYNIDrwLeader.h"

extern const IID IID_ZYNIDrwEltWithLeader;

class ZYNIDrwEltWithLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwEltWithLeader, ZYNBaseUnknown)
 public:
  // The leader of that index (from 1), or null.
  virtual ZYNIDrwLeader_var GetLeader(int index) = 0;
  virtual int GetNbLeader() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwEltWithLeader);
