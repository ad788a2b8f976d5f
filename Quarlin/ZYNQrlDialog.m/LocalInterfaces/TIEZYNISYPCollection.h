// The forwarding of ZYNISYPCollection's operations, in their order, to an
// implementation's operations of the same names.
#pragma once

#include "ZYNISYPCollection.h"
#include "ZYNTie.h"

// Impl needs no relation to the interface: the calls are bound by name when the template is
// instantiated, and an Impl lacking one of them does not compile.
template <class Impl>
class TIEZYNISYPCollection : public ZYNTieBase<ZYNISYPCollection, Impl> {
 public:
  // Both arguments go to the base, which supplies TieImpl(); this class adds no state.
  TIEZYNISYPCollection(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNISYPCollection, Impl>(impl, kind) {}
  // The index is passed on unchecked, so its valid range is set by Impl.
  ZYNBaseUnknown_var GetAt(int index) override { return this->TieImpl()->GetAt(index); }
  int GetCount() override { return this->TieImpl()->GetCount(); }
  // The argument type picks the overload, a list here and a single item below.
  void Append(const ZYNListValZYNBaseUnknown_var& items) override { this->TieImpl()->Append(items); }
  void Append(const ZYNBaseUnknown_var& item) override { this->TieImpl()->Append(item); }
  void AppendList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items) override { this->TieImpl()->AppendList(items); }
  void Remove(const ZYNBaseUnknown_var& item) override { this->TieImpl()->Remove(item); }
  void RemoveList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items) override { this->TieImpl()->RemoveList(items); }
  void Clear() override { this->TieImpl()->Clear(); }
  int Contains(const ZYNBaseUnknown_var& item) override { return this->TieImpl()->Contains(item); }
};
