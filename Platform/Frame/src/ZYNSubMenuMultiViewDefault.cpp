/*
 * Keeps a table from element to item name and header name, and builds a new starter item from it
 * at each GetMenu call. Elements are matched with IsEqual, and setting a known element overwrites
 * its names instead of adding a row.
 */
#include "ZYNSubMenuMultiViewDefault.h"

#include <vector>

#include "SimMultiViewMenu.h"
#include "SimReset.h"

namespace {
struct MultiViewMenu {
  ZYNBaseUnknown_var element;
  ZYNString itemName;
  ZYNString headerName;
};
std::vector<MultiViewMenu>& Menus() {
  static auto* menus = new std::vector<MultiViewMenu>();
  return *menus;
}
const bool g_reset = sim::RegisterReset([] { Menus().clear(); }, 100);
}  // namespace

ZYNCmdStarter* ZYNSubMenuMultiViewDefault::GetMenu(const ZYNBaseUnknown_var& element) {
  if (!element) return nullptr;
  for (const MultiViewMenu& menu : Menus()) {
    if (element->IsEqual(menu.element) != 1) continue;
    auto* item = new ZYNCmdStarter(menu.itemName, ZYNCmdAccess::Transient);
    // Without a header name the item gets no command, so its GetHeader returns null.
    if (!menu.headerName.empty()) item->SetCommand(menu.headerName, 0);
    return item;
  }
  return nullptr;
}

namespace sim::menu {
void SetMultiViewMenu(ZYNBaseUnknown* element, const ZYNString& itemName, const ZYNString& headerName) {
  if (!element) return;
  for (MultiViewMenu& menu : Menus()) {
    if (element->IsEqual(menu.element) == 1) {
      menu.itemName = itemName;
      menu.headerName = headerName;
      return;
    }
  }
  // The row holds the element by a counted reference, which keeps it alive until the reset clears
  // the table.
  Menus().push_back({element, itemName, headerName});
}
}  // namespace sim::menu
