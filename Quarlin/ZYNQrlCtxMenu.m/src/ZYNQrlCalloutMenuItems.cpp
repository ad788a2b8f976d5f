/*
 * Edits the context menu of a callout: it removes named items, adds separators and command
 * starters, and shows the text-free state as a check item. ReadTextFree gathers that state into a
 * variable the caller keeps, and AddTextFreeItem later turns it into the check mark. An item that
 * cannot be allocated is left out and the rest of the menu goes on.
 */
#include "ZYNQrlCalloutMenuItems.h"

#include <new>

#include "ZYNCheckHeader.h"
#include "ZYNCmdSeparator.h"
#include "ZYNCmdStarter.h"
#include "ZYNDbcViewEditability.h"
#include "ZYNQrlAssertion.h"

namespace zyncalloutmenu {

void RemoveItems(ZYNCmdContainer& menu, std::initializer_list<const char*> names) {
  for (const char* name : names) menu.RemoveChild(name);
}

void ReadTextFree(ZYNPathElement& path, ZYNIAnnCalloutProperties* properties, int& state) {
  const HRESULT editable = ZYNDbcViewEditability::IsEditable(&path);
  if (FAILED(editable)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Once the state is kTextFree it is kept, so over several callouts read as 0, 1, 0 the result
  // remains kTextFree. A path that is not editable, or has no properties, leaves the state alone.
  if (editable != S_OK || !properties || state == kTextFree) return;
  unsigned char free = 0;
  if (FAILED(properties->GetTextFree(free))) return;
  state = free ? kTextFree : 0;
}

void AddSeparator(ZYNCmdContainer& menu, const char* name) {
  if (auto* separator = new (std::nothrow) ZYNCmdSeparator(name, ZYNCmdAccess::Transient)) menu.AddChild(separator);
}

void AddStarter(ZYNCmdContainer& menu, const char* item, const char* header) {
  auto* starter = new (std::nothrow) ZYNCmdStarter(item, ZYNCmdAccess::Transient);
  if (!starter) return;
  starter->SetCommand(header, 0);
  menu.AddChild(starter);
}

void AddTextFreeItem(ZYNCmdContainer& menu, int state) {
  auto* starter = new (std::nothrow) ZYNCmdStarter("ZYNDrwCalloutTextFreeCheckStr", ZYNCmdAccess::Transient);
  if (!starter) return;
  starter->SetCommand("ZYNDrwCalloutTextFreeCheckHdr", 0);
  // The command has to be set first, because the check state is written to the header taken from
  // the starter. A header of another type is left as it is and the item is still added.
  if (auto* check = ZYNSysDynamicCast<ZYNCheckHeader>(starter->GetHeader(1))) check->SetState(state == kTextFree, 0);
  menu.AddChild(starter);
}

}  // namespace zyncalloutmenu
