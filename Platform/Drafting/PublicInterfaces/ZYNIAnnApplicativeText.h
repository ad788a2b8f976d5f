// A text whose content comes from linked applicative data.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIAnnApplicativeText;

class ZYNIAnnApplicativeText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnApplicativeText, ZYNBaseUnknown)
 public:
  // Each sets `names` to the names the text is linked to (replacing what the
  // list held).
  virtual HRESULT GetLinkedAttributeNames(ZYNListValZYNUnicodeString& names) = 0;
  virtual HRESULT GetLinkedParameterNames(ZYNListValZYNUnicodeString& names) = 0;
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  // 5th operation: appends the strings the text shows from its applicative
  // data.
  virtual HRESULT GetApplicativeStrings(ZYNListValZYNUnicodeString& strings) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnApplicativeText);
