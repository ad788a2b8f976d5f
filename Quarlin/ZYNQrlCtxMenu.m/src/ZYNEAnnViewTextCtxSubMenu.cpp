/*
 * Fills the submenu of a view text from the current selection. A first pass asks the menu infos of
 * each selected leaf whether alignment and refresh are allowed and gathers the answers in two
 * flags. Entries are added to the submenu only after that pass, so a selection that allows neither
 * leaves it untouched.
 */
#include "ZYNEAnnViewTextCtxSubMenu.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlServices.h"
#include "ZYNQrlSubMenuRegistration.h"

ZYNQRL_SUB_MENU(ZYNEAnnViewTextCtxSubMenu, "AnnViewText")

ZYNEAnnViewTextCtxSubMenu::ZYNEAnnViewTextCtxSubMenu() = default;
ZYNEAnnViewTextCtxSubMenu::~ZYNEAnnViewTextCtxSubMenu() = default;

HRESULT ZYNEAnnViewTextCtxSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var&) {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNDrwSubMenuFlag alignment, refresh;
  // Selection positions count from 1, hence the inclusive upper bound.
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // The walk is made on a copy, so the path held by the selection keeps its own position.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNIDftContextualMenuInfos_var infos(walk.NextFatherElement());
    // A leaf without menu infos has no say in either flag; the remaining elements still count.
    if (!infos) continue;
    alignment.Ask([&] { return infos->AllowViewTextAlignment(); });
    refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
  }
  if (!alignment.IsSet() && !refresh.IsSet()) return S_OK;

  ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "SeparatorText", 0);
  if (refresh.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  // Refresh stands directly in the submenu, while the alignment commands need a container of their
  // own, created only when alignment is allowed.
  if (!alignment.IsSet()) return S_OK;
  ZYNCmdAccess* container = AppendContainerToSubMenu(nullptr, "ZYNDrwViewTextAlignSnu");
  if (!container) return S_OK;
  // The standard alignment comes first, with its own separator, and only for a text that passes
  // this version test.
  if (ZYNQrlServices::IsStandardVersionCompatibleForViewText(GetImpl())) {
    ZYNDrwCtxMenuServices::AddStarterTo(&container, "ZYNDrwViewTextAlignStdStr", "ZYNDrwViewTextAlignStdHdr", 1, 0);
    ZYNDrwCtxMenuServices::AddSeparatorTo(&container, "ZYNDrwViewTextAlignSep", 0);
  }
  // Each code is built into both names of a starter: "TL" gives "ZYNDrwViewTextAlignTLStr" and
  // "ZYNDrwViewTextAlignTLHdr". A new position therefore needs both names to follow this pattern.
  static const char* const kPositions[] = {"TL", "TC", "TR", "BL", "BC", "BR"};
  for (const char* position : kPositions) {
    const std::string suffix(position);
    ZYNDrwCtxMenuServices::AddStarterTo(&container, ("ZYNDrwViewTextAlign" + suffix + "Str").c_str(),
                                        ("ZYNDrwViewTextAlign" + suffix + "Hdr").c_str(), 1, 0);
  }
  return S_OK;
}
