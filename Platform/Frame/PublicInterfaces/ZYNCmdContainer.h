// A command-access item that holds a level of items: a menu or sub-menu.
#pragma once

#include "ZYNCmdAccess.h"

class ZYNCmdContainer : public ZYNCmdAccess {
  ZYN_DECLARE_CLASS(ZYNCmdContainer)
 public:
  ZYNCmdContainer(const ZYNString& name, Persistence persistence);

  // The first child, or null; the others follow by their next links. No
  // reference is added.
  ZYNCmdAccess* GetChild() const { return _first; }
  // Takes over the reference of `child` (with the items that follow it by
  // next links) and places it after the child named `position`, or last when
  // no position is given or no child has that name.
  void AddChild(ZYNCmdAccess* child, const ZYNString* position = nullptr);
  // Unlinks and releases the first child of that name, searched after the
  // child named `position` when one is given. 1 when a child was removed.
  int RemoveChild(const ZYNString& name, const ZYNString* position = nullptr);

 protected:
  // Releases every child.
  ~ZYNCmdContainer() override;

 private:
  ZYNCmdAccess* Find(const ZYNString& name, ZYNCmdAccess* after, ZYNCmdAccess** previous) const;
  ZYNCmdAccess* _first = nullptr;
};
