/*
 * Fills the submenu of a drawing symbol from the current selection. One pass counts the symbols,
 * notes whether one of them has references and gathers the refresh answers; the entries are then
 * chosen from these totals. Refresh needs at least one symbol in the selection, whereas the symbol
 * commands need a selection made of symbols only.
 */
#include "ZYNEDrwAnnSymbolContextualSubMenu.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlSubMenuRegistration.h"

ZYNQRL_SUB_MENU(ZYNEDrwAnnSymbolContextualSubMenu, "DrwAnnSymbol")

ZYNEDrwAnnSymbolContextualSubMenu::ZYNEDrwAnnSymbolContextualSubMenu() = default;
ZYNEDrwAnnSymbolContextualSubMenu::~ZYNEDrwAnnSymbolContextualSubMenu() = default;

HRESULT ZYNEDrwAnnSymbolContextualSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var&) {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const int size = selection->GetSize();
  ZYNDrwSubMenuFlag refresh;
  int symbols = 0;
  bool hasReferences = false;
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // A copy is walked to the leaf, which leaves the selection's path where it was.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNBaseUnknown* leaf = walk.NextFatherElement();
    ZYNIDftContextualMenuInfos_var infos(leaf);
    // An element without menu infos is not counted as a symbol either, so it also keeps the
    // symbol-only commands out.
    if (!infos) continue;
    ZYNIAnn2DSymbol_var symbol(leaf);
    if (symbol) {
      ++symbols;
      // One symbol with references is enough, so the lists of later symbols are not fetched once
      // it is found.
      if (!hasReferences) {
        ZYNListValZYNBaseUnknown_var references;
        symbol->GetReferences(references);
        hasReferences = references.Size() > 0;
      }
    }
    // Elements that are not symbols are asked too, but their answer shows only if a symbol is
    // selected with them.
    refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
  }
  if (symbols == 0) return S_OK;

  ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "SeparatorLabel", 0);
  if (refresh.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  // Skipped elements still count in size: with three elements and two symbols, 2 differs from 3
  // and these commands stay out.
  if (symbols == size) {
    if (hasReferences)
      ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDbcIsolateFromRefStr", "ZYNDbcIsolateFromRefHdr", 1, 0);
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDbcReplaceLabelContentStr", "ZYNDbcReplaceLabelContentHdr", 1, 0);
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDbcLegendModifcationStr", "ZYNDbcLegendModifcationHdr", 1, 0);
  }
  return S_OK;
}
