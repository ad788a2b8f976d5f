// The tab of the new-object dialog for drafting objects: the standard page
// for new drawing sheets, the annotation-set page for new 2D layouts.
#pragma once

#include "ZYNIDelegateAttributesUI.h"

class ZYNDifKBEDelegateInstanciationUI : public ZYNIDelegateAttributesUI {
  ZYN_DECLARE_CLASS(ZYNDifKBEDelegateInstanciationUI)
 public:
  ZYNDifKBEDelegateInstanciationUI() = default;

  // One title for sheets, and for layouts when their tab is switched on;
  // E_FAIL (no tab) otherwise.
  HRESULT GetTabTitles(const ZYNIType_var& type, ZYNListValZYNUnicodeString& titles) override;
  // Builds the page of the type in the one container; 0, E_UNEXPECTED for a
  // null proxy or not exactly one container, E_FAIL for a null one.
  HRESULT BuildTabPages(const ZYNIType_var& type, const ZYNIInstance_var& proxy,
                        ZYNListPtr<ZYNPLMNewSpecificPage>* containers) override;

 protected:
  ~ZYNDifKBEDelegateInstanciationUI() override = default;
};
