/*
 * Provides the command container that a contextual menu is filled into. If the extension serves
 * another object, the container sits in a holder attached to that object, so extensions on the
 * same object share one menu. A standalone extension creates and owns its container.
 */
#include "ZYNExtIContextualMenu.h"

#include "ZYNCmdContainer.h"
#include "ZYNIContextualMenu.h"
#include "ZYNIDftContextualMenu.h"

const IID IID_ZYNIContextualMenu = {0x5A1F6101, 0x3106, 0x4E00, {0x94, 0x00, 0x00, 0x00, 0x00, 0x00, 0x61, 0x01}};
const IID IID_ZYNIDftContextualMenu = {0x5A1F6102, 0x3106, 0x4E00, {0x94, 0x00, 0x00, 0x00, 0x00, 0x00, 0x61, 0x02}};

ZYN_IMPLEMENT_CLASS(ZYNExtIContextualMenu, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNExtIContextualMenu",
                    "Frame")

namespace {
// Attached to the extended object: it keeps the object's menu container for
// the object's life, whatever happens to the implementations that fill it.
class MenuHolder : public ZYNBaseUnknown {
 public:
  MenuHolder() : container(new ZYNCmdContainer("ContextualMenu", ZYNCmdAccess::Transient)) {}
  ~MenuHolder() override { container->Release(); }
  ZYNCmdContainer* container;
};
// Only the address serves as the key; the value is not read.
const char g_holderKey = 0;
}  // namespace

ZYNExtIContextualMenu::ZYNExtIContextualMenu() = default;

ZYNExtIContextualMenu::~ZYNExtIContextualMenu() {
  if (_own) _own->Release();
}

ZYNCmdContainer* ZYNExtIContextualMenu::GetMenuContainer() {
  ZYNBaseUnknown* object = GetImpl();
  if (object == this) {
    if (!_own) _own = new ZYNCmdContainer("ContextualMenu", ZYNCmdAccess::Transient);
    return _own;
  }
  // The unchecked cast relies on this key being used for a MenuHolder and nothing else.
  auto* holder = static_cast<MenuHolder*>(object->FindAttached(&g_holderKey));
  if (!holder) {
    holder = new MenuHolder();
    holder->AttachTo(object, &g_holderKey);
  }
  return holder->container;
}
