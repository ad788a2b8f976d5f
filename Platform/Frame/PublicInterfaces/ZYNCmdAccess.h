// An item of a command-access chain (menus, sub-menus, toolbars): containers,
// starters and separators. Items of one level are linked by their next link;
// a container holds the first item of the level below.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNCmdAccess : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNCmdAccess)
 public:
  // How long the item is kept: transient items (contextual menus) are made
  // again at every request and never saved with the user's customisation.
  enum Persistence { Persistent = 0, Session = 1, Transient = 2 };

  ZYNCmdAccess(const ZYNString& name, Persistence persistence);

  const ZYNString& GetName() const { return _name; }
  Persistence GetPersistence() const { return _persistence; }

  // The next item of the same level, or null. The link holds no reference:
  // whoever made the chain keeps the items alive.
  ZYNCmdAccess* GetNext() const { return _next; }
  void SetNext(ZYNCmdAccess* next) { _next = next; }

  // The text shown for the item instead of its resource text; the second
  // argument is the platform's and changes nothing in the stand-in.
  void SetTitle(const ZYNUnicodeString& title, int = 0) { _title = title; }
  const ZYNUnicodeString& GetTitle() const { return _title; }

 protected:
  ~ZYNCmdAccess() override = default;

 private:
  ZYNString _name;
  Persistence _persistence;
  ZYNCmdAccess* _next = nullptr;
  ZYNUnicodeString _title;
};
