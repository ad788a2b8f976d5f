// A labelled group of favourite-combo item data, shown as a header line and
// its lines. Items count from 1.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNISYPCollection.h"
#include "ZYNLists.h"
#include "ZYNSYPConstArray.h"
#include "ZYNUnicodeString.h"

class ZYNQrlVIDFavoriteComboSection : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteComboSection)
 public:
  ZYNQrlVIDFavoriteComboSection() = default;

  ZYNUnicodeString GetLabel() const { return _label; }
  void SetLabel(const ZYNUnicodeString& label) { _label = label; }

  // Keeps the item when it is item data; anything else is reported and not
  // kept.
  void Append(const ZYNBaseUnknown_var& item);
  void AppendList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items);
  // The i-th item (1 to the count), or a null handle (reported).
  ZYNBaseUnknown_var GetAt(int i);
  int GetCount();
  void Clear();
  ZYNISYPCollection_var GetItems();

  // Not supported: each is reported.
  void Append(const ZYNListValZYNBaseUnknown_var& items);
  int Contains(const ZYNBaseUnknown_var& item);
  void Remove(const ZYNBaseUnknown_var& item);
  void RemoveList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items);

 private:
  ZYNUnicodeString _label;
  ZYNListValZYNBaseUnknown_var _items;
};

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboSection();
ZYNBaseUnknown* CreateTIEZYNISYPCollectionZYNQrlVIDFavoriteComboSection(ZYNBaseUnknown* section);
