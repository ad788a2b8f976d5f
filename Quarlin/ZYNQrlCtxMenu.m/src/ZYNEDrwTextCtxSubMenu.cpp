/*
 * Fills the submenu of a drawing text with one command, the refresh of its attribute display. The
 * menu infos of each selected leaf are asked first, and the entry is added once, after the loop,
 * however many texts allow it.
 */
#include "ZYNEDrwTextCtxSubMenu.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlSubMenuRegistration.h"

ZYNQRL_SUB_MENU(ZYNEDrwTextCtxSubMenu, "DrwText")

ZYNEDrwTextCtxSubMenu::ZYNEDrwTextCtxSubMenu() = default;
ZYNEDrwTextCtxSubMenu::~ZYNEDrwTextCtxSubMenu() = default;

HRESULT ZYNEDrwTextCtxSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var&) {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNDrwSubMenuFlag refresh;
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // The path is copied before the walk, so the selection's own path is not moved.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNIDftContextualMenuInfos_var infos(walk.NextFatherElement());
    if (infos) refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
  }
  // The separator depends on the same flag as the command, so it never appears without an entry
  // below it.
  if (refresh.IsSet()) {
    ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "SeparatorText", 0);
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  }
  return S_OK;
}
