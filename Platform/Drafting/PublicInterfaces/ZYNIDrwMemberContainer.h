// A container of the members of a drafting object.
#pragma once

#include "ZYNISpecObject.h"

extern const IID IID_ZYNIDrwMemberContainer;

class ZYNIDrwMemberContainer : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwMemberContainer, ZYNBaseUnknown)
 public:
  // Appends the members that answer the interface, in the container's order.
  virtual HRESULT ListMembers(const IID& iid, ZYNListValZYNISpecObject_var& members) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwMemberContainer);
