// What a context-bar command does, besides placing its item, when its
// condition holds at a refill.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNQrlCtxBarCSOState;

extern const IID IID_ZYNIQrlCtxBarCommandAction;

class ZYNIQrlCtxBarCommandAction : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlCtxBarCommandAction, ZYNBaseUnknown)
 public:
  // `command` is the name of the command whose condition held.
  virtual void Execute(ZYNQrlCtxBarCSOState& snapshot, ZYNString command) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrlCtxBarCommandAction);
