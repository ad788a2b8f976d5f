// What another library adds to the attributes of a new object's proxy before
// the new-object dialog shows its pages: knowledge values the dictionary of
// the object's type does not describe.
#pragma once

#include "ZYNIType.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIDelegateAttributesDescription2;

class ZYNIDelegateAttributesDescription2 : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDelegateAttributesDescription2, ZYNBaseUnknown)
 public:
  // 1: appends the values (each answers ZYNIValue and carries the
  // attribute's name) for a new object of `type`.
  virtual HRESULT GetNonDicoAttributes(const ZYNIType_var& type, ZYNListValZYNBaseUnknown_var& attributes) = 0;
  // 2: the same, told the object the new one is made in (may be null) and
  // the dialog's flag.
  virtual HRESULT GetNonDicoAttributes2(const ZYNIType_var& type, const ZYNBaseUnknown_var& object,
                                        ZYNListValZYNBaseUnknown_var& attributes, int flag) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDelegateAttributesDescription2);
