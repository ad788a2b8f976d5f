/*
 * Answers whether a label may refresh its attribute display: refused only inside a 2D layout
 * container while the load-time flag is off.
 */
#include "ZYNDrwLabelContextualMenuInfos.h"

#include "ZYNQrlAnswerRules.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNDrwLabelContextualMenuInfos, ZYNIDftContextualMenuInfos, "DrwAnnLabel", "ZYNTPSLabel")

namespace {
// Read once, while the library loads.
const bool g_refreshIn2DLayout = ZYNQrlReadRefreshIn2DLayoutFlag();
}  // namespace

HRESULT ZYNDrwLabelContextualMenuInfos::AllowRefreshOfAttributeDisplay() {
  if (!g_refreshIn2DLayout && ZYNQrlIsIn2DLayoutContainer(GetImpl())) return S_FALSE;
  return S_OK;
}
