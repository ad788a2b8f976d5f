// The working supports of a part.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIGSMWorkingSupportSet;

class ZYNIGSMWorkingSupportSet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGSMWorkingSupportSet, ZYNBaseUnknown)
 public:
  // A new list of the set's working supports, which the caller deletes; null
  // when the set cannot give one.
  virtual ZYNListValZYNBaseUnknown_var* GetWorkingSupports() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGSMWorkingSupportSet);
