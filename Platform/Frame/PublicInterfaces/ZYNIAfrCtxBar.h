// The context bar of a workbench: the platform queries it on an object of the
// workbench's context-bar late type and asks it to fill the bar's row on each
// selection change, and the bar's menu.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIAfrCtxBar;

class ZYNIAfrCtxBar : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAfrCtxBar, ZYNBaseUnknown)
 public:
  virtual HRESULT FillContextBar() = 0;
  // `contextId` names where the bar is shown ("MainViewer_CtxId", ...).
  virtual HRESULT FillCtxMenu(ZYNString contextId) = 0;
  virtual HRESULT FillCtxBar(ZYNString contextId) = 0;
  virtual HRESULT SetModel(const ZYNUnicodeString& modelName, const ZYNUnicodeString& resourceName) = 0;
  virtual void PreselectedItemEventCB(ZYNBaseUnknown* item) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAfrCtxBar);
