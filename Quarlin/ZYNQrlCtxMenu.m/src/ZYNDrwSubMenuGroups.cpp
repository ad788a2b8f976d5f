/*
 * Steps shared by sub-menu builders. ZYNDrwSubMenuBegin checks the active object and the selection
 * and hands both back in a scope; the two group functions then append a separator and their items
 * to a chain. Each group decides first whether it has anything to show, so no separator is added
 * for nothing.
 */
#include "ZYNDrwSubMenuGroups.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNFrmEditor.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"

// Success does not mean there is a menu to build: the callout workshop and an empty selection
// return S_OK with an empty scope, so callers must look at the scope too.
HRESULT ZYNDrwSubMenuBegin(ZYNBaseUnknown* uiActive, const char* source, ZYNDrwSubMenuScope& scope) {
  // Reset first, so every early return leaves nothing from an earlier use.
  scope = ZYNDrwSubMenuScope();
  ZYNIUIActivate_var uiActivate(uiActive);
  if (!uiActivate) {
    ZYNQrlAssertionFailed(ZYNQrlKindPointer, ZYNQrlDetailNullHandler, source, __LINE__);
    return E_UNEXPECTED;
  }
  // The callout workshop has a sub-menu of its own.
  ZYNString workshop;
  // If the name cannot be read, the workshop is treated as any other.
  if (SUCCEEDED(uiActivate->GetWorkshopName(workshop)) && workshop == "DRWCalloutFRAME") return S_OK;

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQrlAssertionFailed(ZYNQrlKindPointer, "", source, __LINE__);
    return E_UNEXPECTED;
  }
  if (selection->GetSize() < 1) return S_OK;
  scope.uiActivate = uiActivate;
  scope.selection = selection;
  return S_OK;
}

void ZYNDrwAddReorderGroup(ZYNCmdAccess** root, ZYNListValZYNISpecObject_var& objects, const char* reorderItem) {
  bool reorder = ZYNQrlCmdAvailabilityToolbox::ZYNDbcReorderObjectCommandAvailable(objects) == S_OK;
  // The sort check takes a list of base objects, unlike the reorder check.
  ZYNListValZYNBaseUnknown_var converted = ZYNQrlCmdAvailabilityToolbox::ConvertToZYNBaseUnknown_varList(objects);
  bool sort = ZYNQrlCmdAvailabilityToolbox::ZYNDbcSortObjectCommandAvailable(converted) == S_OK;
  if (!reorder && !sort) return;
  ZYNDrwCtxMenuServices::AddSeparatorTo(root, "ZYNDrwReorderSep", 0);
  if (reorder) ZYNDrwCtxMenuServices::AddStarterTo(root, reorderItem, "ZYNDrwReorderObjectHdr", 1, 0);
  if (sort) ZYNDrwCtxMenuServices::AddStarterTo(root, "ZYNDrwSortStr", "ZYNDrwSortHdr", 1, 0);
}

void ZYNDrwAddDisplayAreaGroup(ZYNCmdAccess** root, int captureCount, int editCount, bool remove) {
  // Capture and edit need exactly one candidate: a count of 0 or 2 hides them. Removal has no such
  // limit.
  const bool capture = captureCount == 1;
  const bool edit = editCount == 1;
  if (!capture && !edit && !remove) return;
  ZYNDrwCtxMenuServices::AddSeparatorTo(root, "ZYNDrwDisplayAreaSep", 0);
  ZYNCmdAccess* container = ZYNDrwCtxMenuServices::AddContainerTo(root, "ZYNQrlDisplayAreaSnu", 0);
  if (!container) return;
  if (capture)
    ZYNDrwCtxMenuServices::AddStarterTo(&container, "ZYNDrwCaptureDisplayAreaStr", "ZYNDrwCaptureDisplayAreaHdr", 1, 0);
  if (edit)
    ZYNDrwCtxMenuServices::AddStarterTo(&container, "ZYNDrwEditDisplayAreaStr", "ZYNDrwEditDisplayAreaHdr", 1, 0);
  if (remove)
    ZYNDrwCtxMenuServices::AddStarterTo(&container, "ZYNDrwRemoveDisplayAreaStr", "ZYNDrwRemoveDisplayAreaHdr", 1, 0);
}
