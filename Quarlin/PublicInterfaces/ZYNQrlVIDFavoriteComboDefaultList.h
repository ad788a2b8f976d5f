// The line names that seed a favourite combo's favourites when its
// preference repository holds none. Never changed once made.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

class ZYNQrlVIDFavoriteComboDefaultList : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteComboDefaultList)
 public:
  explicit ZYNQrlVIDFavoriteComboDefaultList(const ZYNListValZYNString& names) : _names(names) {}
  ZYNListValZYNString GetList() const { return _names; }

 private:
  ZYNListValZYNString _names;
};
