// The tab pages another library puts into the new-object dialog for the
// attributes it adds to a new object's proxy.
#pragma once

#include "ZYNIInstance.h"
#include "ZYNIType.h"
#include "ZYNLists.h"

class ZYNPLMNewSpecificPage;

extern const IID IID_ZYNIDelegateAttributesUI;

class ZYNIDelegateAttributesUI : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDelegateAttributesUI, ZYNBaseUnknown)
 public:
  // 1: appends one title per tab for a new object of `type`; a failure
  // means no tab.
  virtual HRESULT GetTabTitles(const ZYNIType_var& type, ZYNListValZYNUnicodeString& titles) = 0;
  // 2: builds the tabs' pages, one in each container the dialog made (one
  // per title), bound to the new object's proxy.
  virtual HRESULT BuildTabPages(const ZYNIType_var& type, const ZYNIInstance_var& proxy,
                                ZYNListPtr<ZYNPLMNewSpecificPage>* containers) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDelegateAttributesUI);
