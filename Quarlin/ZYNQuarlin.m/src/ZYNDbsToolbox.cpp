/*
 * Helpers for menus, colours, viewers and view frames in the drawing editor. Most of the work lies
 * in passing on a background change: the changed object is first mapped to a sheet or view, then
 * two settings decide whether to go on, and finally the views of the resulting component are told
 * to refresh their frames. Output arguments are written only on success, so callers must look at
 * the result before using them.
 */
#include "ZYNDbsToolbox.h"

#include "ZYNColorMap.h"
#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNDftModelToolbox.h"
#include "ZYNDftVisuToolbox.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNDlgContextualMenu.h"
#include "ZYNFrmEditor.h"
#include "ZYNFrmNavigGraphicWindow.h"
#include "ZYNI2DLSheet.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsMasterViewObject.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDibViewMakeUp.h"
#include "ZYNISheet.h"
#include "ZYNIViewNameOwner.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNSettingRepository.h"

namespace {
constexpr const char* kOptionsRepository = "ZYN2DLToolsOptions";
constexpr const char* kIntegrateSetting = "IntegrateBackgroundInViewFrameSetting";
constexpr const char* kIntegrateModeSetting = "IntegrateBackgroundInViewFrameModeSetting";
constexpr int kModeAlways = 1;
constexpr int kModeOnRequest = 2;
}  // namespace

HRESULT ZYNDbsToolbox::EmptyContextualMenu(ZYNDlgContextualMenu* menu) {
  if (!menu) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Runs from the last child down, so that detaching one does not shift the positions still to be
  // visited.
  for (int i = menu->GetChildCount() - 1; i >= 0; --i) {
    ZYNDialog* child = menu->GetChild(i);
    if (!child) {
      ZYNQRL_ASSERT(ZYNQrlKindPointer, "");
      continue;
    }
    child->Reparent(nullptr);
    // The child is detached first and destroyed later, so a widget that is still handling an event
    // is not deleted under its own feet.
    child->RequestDelayedDestruction();
  }
  return S_OK;
}

HRESULT ZYNDbsToolbox::GetForegroundColorFromObj(ZYNBaseUnknown* object, int& red, int& green, int& blue) {
  if (!object) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var holder(object);
  if (ZYNIDbsContextSpecific_var context = object) {
    // The background belongs to the sheet, so an object that knows its sheet is replaced by it.
    // Without a sheet the object itself is asked.
    ZYNISheet_var sheet = context->GetSheet();
    if (sheet) holder = ZYNBaseUnknown_var(sheet.get());
  }
  float background[3] = {1.0f, 0.0f, 0.0f};
  int mode = 0;
  if (FAILED(ZYNDftVisuToolbox::GetSheetBackgroundColor(holder.get(), background, mode))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const ZYNColorMap colors;
  // The map picks a foreground index for the background, and the same map turns that index into
  // the three components.
  const int index = colors.GetForegroundColor(background[0], background[1], background[2]);
  colors.GetColor(index, red, green, blue);
  return S_OK;
}

// Any missing link, from layout to window to graphic window to viewer, ends in the same error and
// leaves the caller's pointer as it was.
HRESULT ZYNDbsToolbox::GetViewerFromCurrentWindow(ZYNViewer*& viewer) {
  ZYNFrmLayout* layout = ZYNFrmLayout::GetCurrentLayout();
  ZYNFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  auto* graphic = window ? ZYNSysDynamicCast<ZYNFrmNavigGraphicWindow>(window) : nullptr;
  ZYNViewer* found = graphic ? graphic->GetViewer() : nullptr;
  if (!found) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  viewer = found;
  return S_OK;
}

HRESULT ZYNDbsToolbox::UpdateOnBackgroundChange(ZYNBaseUnknown* object, unsigned char onRequest) {
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_FAIL;
  }
  ZYNBaseUnknown_var target(object);
  // An object that is neither a sheet nor an owner of a view name stands for the active sheet. If
  // there is no active sheet, only its own frame can be refreshed, and the answer is S_FALSE.
  if (!ZYNIViewNameOwner_var(object) && !ZYNI2DLSheet_var(object)) {
    void* sheet = nullptr;
    ZYNQrlEditorToolbox::GetActiveWorkingSheet(ZYNFrmEditor::GetCurrentEditor(), ZYNI2DLSheet::ClassId(), &sheet);
    ZYNI2DLSheet_var active;
    active.Attach(static_cast<ZYNI2DLSheet*>(sheet));
    if (!active) {
      if (ZYNIDibViewMakeUp_var makeup = object) ZYNDibVisuEventsToolbox::DispatchModifyViewFrameStatus(makeup.get());
      return S_FALSE;
    }
    target = ZYNBaseUnknown_var(active.get());
  }

  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(kOptionsRepository, 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_FAIL;
  }
  int value = 1;
  if (repository->ReadAttr(kIntegrateSetting, &value, 1) != 1) ZYNQRL_ASSERT_FALSE();
  // The same variable takes both settings in turn, so the switch must be tested before the mode is
  // read over it.
  if (value == 0) return S_FALSE;
  // An unreadable mode keeps the first setting's value.
  if (repository->ReadAttr(kIntegrateModeSetting, &value, 1) != 1) ZYNQRL_ASSERT_FALSE();
  // Mode 1 goes on in any case. Mode 2 goes on only when onRequest is set; otherwise the call ends
  // with S_OK and no view is touched.
  if (!(value == kModeAlways || (value == kModeOnRequest && onRequest))) return S_OK;

  // A target that refers to a master is replaced by the master's object, because the views are
  // listed from there.
  if (ZYNIDbsMasterViewObject_var master = target) {
    ZYNBaseUnknown_var owner;
    master->GetMasterViewObject(owner);
    if (owner) target = owner;
  }
  ZYNIDbsViewsOfComponent_var component = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, target.get());
  if (!component) return E_FAIL;
  ZYNDbsViewsOfComponentFilter filter;
  filter.ExcludeDetails = true;
  filter.ExcludeViewType13 = true;
  filter.ExcludeViewType0 = true;
  ZYNListValZYNBaseUnknown_var views;
  component->GetViewList2(views, &filter);
  for (int i = views.Size(); i >= 1; --i) {
    // The frame event is sent to the makeup, not to the view. A view without one is reported and
    // the others still get theirs.
    ZYNBaseUnknown_var makeup = ZYNDftModelToolbox::FindMakeup(views[i].get());
    if (!makeup) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNDfsVisuEventsToolbox::DispatchModifyViewFrameStatus(makeup.get());
  }
  return S_OK;
}
