// What the family builders of the contextual sub-menus share: the checks
// before a builder looks at the selection, the answer tallies, and the
// reorder and display-area groups.
#pragma once

#include "ZYNCmdAccess.h"
#include "ZYNISpecObject.h"
#include "ZYNIUIActivate.h"
#include "ZYNPathElement.h"

// What a builder works on once the common checks passed.
struct ZYNDrwSubMenuScope {
  ZYNIUIActivate_var uiActivate;
  ZYNCSO* selection = nullptr;  // the current editor's, not owned
};

// The UI-active object's activation, the callout workshop (nothing to add)
// and the current selection. S_OK with an empty scope selection when there is
// nothing to add; a failure when a check failed (reported against `source`).
HRESULT ZYNDrwSubMenuBegin(ZYNBaseUnknown* uiActive, const char* source, ZYNDrwSubMenuScope& scope);

// Set once one object answered S_OK; no later object is asked.
class ZYNDrwSubMenuFlag {
 public:
  template <class Question>
  void Ask(Question&& ask) {
    if (!_set && ask() == S_OK) _set = true;
  }
  bool IsSet() const { return _set; }
  unsigned char Byte() const { return _set ? 1 : 0; }

 private:
  bool _set = false;
};

// Every object is asked; the S_OK answers are counted.
class ZYNDrwSubMenuCount {
 public:
  template <class Question>
  void Ask(Question&& ask) {
    if (ask() == S_OK) ++_count;
  }
  int Get() const { return _count; }

 private:
  int _count = 0;
};

// The reorder and sort items for the listed objects, after their separator,
// when the commands' availability rules allow either.
void ZYNDrwAddReorderGroup(ZYNCmdAccess** root, ZYNListValZYNISpecObject_var& objects, const char* reorderItem);

// The display-area container: capture and edit offered for exactly one
// object, remove for any.
void ZYNDrwAddDisplayAreaGroup(ZYNCmdAccess** root, int captureCount, int editCount, bool remove);
