// Makes and keeps the working supports of a part (answered by the part's
// container).
#pragma once

#include "ZYNIGSMWorkingSupportSet.h"

extern const IID IID_ZYNIGSMWorkingSupportFactory;

class ZYNIGSMWorkingSupportFactory : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGSMWorkingSupportFactory, ZYNBaseUnknown)
 public:
  // The set of the part's working supports into `set`; with `create` the set
  // is made when the part has none yet. Null when there is none.
  virtual HRESULT GetWorkingSupportSet(ZYNIGSMWorkingSupportSet_var& set, int create) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGSMWorkingSupportFactory);
