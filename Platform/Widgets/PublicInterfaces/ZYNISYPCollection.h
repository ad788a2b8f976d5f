// A collection of objects as the styled-widget framework sees it.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNSYPConstArray.h"

extern const IID IID_ZYNISYPCollection;

// Purely abstract: a class must define every method here before it can be instantiated.
class ZYNISYPCollection : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNISYPCollection, ZYNBaseUnknown)
 public:
  virtual ZYNBaseUnknown_var GetAt(int index) = 0;
  virtual int GetCount() = 0;
  // Append is overloaded for a list and for a single item. An implementing class that declares
  // only one overload hides the other from calls made through that class.
  virtual void Append(const ZYNListValZYNBaseUnknown_var& items) = 0;
  virtual void Append(const ZYNBaseUnknown_var& item) = 0;
  virtual void AppendList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items) = 0;
  virtual void Remove(const ZYNBaseUnknown_var& item) = 0;
  virtual void RemoveList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items) = 0;
  virtual void Clear() = 0;
  virtual int Contains(const ZYNBaseUnknown_var& item) = 0;
};
ZYN_DECLARE_HANDLE(ZYNISYPCollection);
