/*
 * Answers which context menu commands may apply to a view: view text, alignment and attribute
 * refresh are forwarded to generic helpers, while the display and display area commands are
 * declined.
 */
#include "ZYNEViewContextualMenuInfos.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEViewContextualMenuInfos, ZYNIDftContextualMenuInfos, "View")

HRESULT ZYNEViewContextualMenuInfos::AllowAddViewText() { return AllowAddViewTextGeneric(); }
HRESULT ZYNEViewContextualMenuInfos::AllowViewTextAlignment() { return AllowViewTextAlignmentGeneric(); }

// Views are displayed and framed through their own commands, not these.
HRESULT ZYNEViewContextualMenuInfos::AllowDisplayView() { return E_NOTIMPL; }
// E_NOTIMPL is a failure code, so a caller that tests for S_OK or for success takes it as a
// refusal.
HRESULT ZYNEViewContextualMenuInfos::AllowCaptureDisplayArea() { return E_NOTIMPL; }
HRESULT ZYNEViewContextualMenuInfos::AllowEditDisplayArea() { return E_NOTIMPL; }
HRESULT ZYNEViewContextualMenuInfos::AllowRemoveDisplayArea() { return E_NOTIMPL; }

HRESULT ZYNEViewContextualMenuInfos::AllowRefreshOfAttributeDisplay() {
  return AllowRefreshOfAttributeDisplayGeneric();
}
