/*
 * Gives the naming services the views a view's name is compared with, and tells whether that name
 * must be initialized. The comparison starts from the view's own sheet, found through its
 * ZYNIDbsContextSpecific extension, and covers that sheet or the whole drawing depending on a
 * setting. The views themselves are then gathered sheet by sheet through ZYNIDbsViewsOfComponent.
 */
#include "ZYNEViewDbsComponentNaming.h"

#include <algorithm>
#include <array>

#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlComponentNaming.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEViewDbsComponentNaming, ZYNIDbsComponentNaming, "View", "View2DL", "Section2DL")

namespace {
// The view types whose ident the naming services keep unique.
constexpr std::array<int, 5> kInitializedTypes = {7, 9, 10, 11, 16};
}  // namespace

HRESULT ZYNEViewDbsComponentNaming::GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                                               ZYNListValZYNBaseUnknown_var& components) {
  components.RemoveAll();
  // Scope 0 stands for the view's own sheet, and it is also what applies when the settings are not
  // consulted.
  int scope = 0;
  if (checkSetting) {
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    ZYNSysSettingRepository* repository = ZYNQrlComponentNaming::RepositoryOfPath(*path);
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    // The scope is read only once uniqueness is known to be on; otherwise the call ends with
    // S_FALSE and an empty list.
    if (ZYNQrlComponentNaming::ReadSetting(*repository, "ViewNameUnicitySetting") == 0) return S_FALSE;
    scope = ZYNQrlComponentNaming::ReadSetting(*repository, "ViewNameUnicityScopeSetting");
  }
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, GetImpl());
  if (!context) return E_UNEXPECTED;
  // Needed in both scopes: it is either the one sheet to search or the way to the drawing.
  ZYNISheet_var ownSheet = context->GetSheet();
  if (!ownSheet) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNBaseUnknown_var sheets;
  if (scope == 0) {
    sheets.Append(ZYNBaseUnknown_var(ownSheet));
  } else {
    ZYNBaseUnknown_var drawingObject;
    drawingObject.Attach(ownSheet->GetDrawing());
    ZYNIDrawing_var drawing(drawingObject);
    if (!drawing) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    // Here the list may hold the own sheet too, so it is not added separately.
    for (const ZYNISpecObject_var& sheet : drawing->GetSheetList()) sheets.Append(ZYNBaseUnknown_var(sheet));
  }
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDbsViewsOfComponent_var views = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, sheets[i]);
    // A sheet that does not offer its views is passed over, and the others still count.
    if (!views) continue;
    ZYNListValZYNBaseUnknown_var list;
    // The null filter excludes no view by type or as a detail. The result of the call is not
    // tested, so whatever the list then holds is appended.
    views->GetViewList4(list, nullptr);
    components.Append(list);
  }
  return S_OK;
}

HRESULT ZYNEViewDbsComponentNaming::NeedsNameInitialization() {
  ZYNIDbsViewsOfComponent_var views = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, GetImpl());
  if (!views) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var list;
  views->GetViewList2(list, nullptr);
  // An object whose own list 2 is empty is treated as an error, not as a view that needs no name.
  if (list.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIView_var view = ZYNQRL_QUERY(ZYNIView, GetImpl());
  if (!view) return E_UNEXPECTED;
  const int type = static_cast<int>(view->GetViewType());
  // View type 9 is in the table and gives S_OK, type 8 is not and gives S_FALSE.
  return std::find(kInitializedTypes.begin(), kInitializedTypes.end(), type) != kInitializedTypes.end() ? S_OK
                                                                                                        : S_FALSE;
}

HRESULT ZYNEViewDbsComponentNaming::GetObjectName(ZYNUnicodeString& name) {
  return ZYNQrlComponentNaming::ObjectName(GetImpl(), name);
}
