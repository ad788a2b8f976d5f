// A command item of a context-bar model: the command header it starts, the
// condition under which it is placed and an optional action.
#pragma once

#include "ZYNIQrlCtxBarCommandAction.h"
#include "ZYNQrlCtxBarConditionCollection.h"
#include "ZYNString.h"

class ZYNQrlCtxBarCommand : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarCommand)
 public:
  // Copies the name, the flag and the condition (sharing its condition
  // objects) and takes over the caller's reference to the action, which may
  // be null.
  ZYNQrlCtxBarCommand(ZYNString name, unsigned char force, const ZYNQrlCtxBarConditionCollection& condition,
                      ZYNIQrlCtxBarCommandAction* action);
  ZYNQrlCtxBarCommand();
  // A copy holds a reference to the action of its own.
  ZYNQrlCtxBarCommand(const ZYNQrlCtxBarCommand& other);
  ZYNQrlCtxBarCommand& operator=(const ZYNQrlCtxBarCommand&) = delete;

  // 1 when the names or the conditions differ; the flag and the action are
  // not compared.
  unsigned char operator!=(const ZYNQrlCtxBarCommand& other) const;

  static ZYNBaseUnknown* CreateItself();

  // The name of the command header, also the name of the bar's item.
  ZYNString name;
  ZYNQrlCtxBarConditionCollection condition;
  ZYNIQrlCtxBarCommandAction* action = nullptr;  // a reference is held
  // Set: the bar makes the header available before it tests it, so the
  // item shows whenever the header exists. The header then stays available
  // for every menu that shows it.
  unsigned char force = 0;

 protected:
  ~ZYNQrlCtxBarCommand() override;
};
