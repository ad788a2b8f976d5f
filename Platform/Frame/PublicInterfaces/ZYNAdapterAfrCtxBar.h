// The platform's base of context bars: answers ZYNIAfrCtxBar with bars that
// fill nothing, and reaches the named components of the context bar shown
// ("AfrContextBarRow1", "AfrContextBarMenu"). Every bar object reaches the
// same components: a bar that asks another bar to fill adds to the same row.
#pragma once

#include "ZYNIAfrCtxBar.h"
#include "ZYNICAfrComponent.h"

class ZYNAdapterAfrCtxBar : public ZYNIAfrCtxBar {
  ZYN_DECLARE_CLASS(ZYNAdapterAfrCtxBar)
 public:
  ZYNAdapterAfrCtxBar();

  HRESULT FillContextBar() override;
  HRESULT FillCtxMenu(ZYNString contextId) override;
  HRESULT FillCtxBar(ZYNString contextId) override;
  HRESULT SetModel(const ZYNUnicodeString& modelName, const ZYNUnicodeString& resourceName) override;
  void PreselectedItemEventCB(ZYNBaseUnknown* item) override;

  // The bar's component of that name, with a reference; E_FAIL, null, when
  // the bar has none.
  HRESULT GetComponent(const ZYNString& name, ZYNICAfrComponent** component);

 protected:
  ~ZYNAdapterAfrCtxBar() override;
};
