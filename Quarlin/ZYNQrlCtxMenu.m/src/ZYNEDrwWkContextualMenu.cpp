/*
 * Checks the menu and the active object, then lets AddDrwContextualMenu fill the frame menu of a
 * drafting workshop.
 */
#include "ZYNEDrwWkContextualMenu.h"

#include "ZYNIDrawing.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

// The names end in "_CtxMnu" because ZYNEQrlFeatureCtxMenu appends that suffix to the workshop
// name to find its filler.
ZYNQRL_DATA_EXTENSION(ZYNEDrwWkContextualMenu, ZYNIDftContextualMenu, "DRWFRAME_CtxMnu", "DRWBGFRAME_CtxMnu",
                      "ZYNDrwDetailWks_CtxMnu", "DRWCalloutFRAME_CtxMnu")

ZYNEDrwWkContextualMenu::ZYNEDrwWkContextualMenu() = default;
ZYNEDrwWkContextualMenu::~ZYNEDrwWkContextualMenu() = default;

HRESULT ZYNEDrwWkContextualMenu::AddContextualMenu(ZYNCmdContainer* menu, ZYNBaseUnknown* uiActive) {
  if (!menu || !uiActive) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The active object must answer ZYNIDrawing before any entry is added.
  if (!ZYNIDrawing_var(uiActive)) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  AddDrwContextualMenu(menu, uiActive);
  return S_OK;
}
