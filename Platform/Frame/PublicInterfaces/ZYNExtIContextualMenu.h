// The platform's base of contextual-menu implementations attached to object
// types: it holds the menu container of the extended object. The object
// keeps one container for its life, so what a request left in it is there at
// the next request.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNCmdContainer;

class ZYNExtIContextualMenu : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNExtIContextualMenu)
 public:
  ZYNExtIContextualMenu();

 protected:
  ~ZYNExtIContextualMenu() override;
  // The extended object's menu container, made at the first request (no
  // reference is handed out).
  ZYNCmdContainer* GetMenuContainer();

 private:
  // Only for an implementation that extends no object.
  ZYNCmdContainer* _own = nullptr;
};
