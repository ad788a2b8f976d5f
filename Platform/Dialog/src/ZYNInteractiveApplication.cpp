/*
 * Keeps one shared application object, made by the first call of Of with a non-null argument and
 * released at reset; a later call then makes a new one.
 */
#include "ZYNInteractiveApplication.h"

#include <utility>

#include "SimReset.h"

ZYN_IMPLEMENT_CLASS(ZYNInteractiveApplication, ZYNMetaKind_Class, ZYNDialog::MetaObject(), "ZYNInteractiveApplication",
                    "Dialog")

namespace {
ZYNInteractiveApplication*& Instance() {
  static ZYNInteractiveApplication* instance = nullptr;
  return instance;
}
// Its boxes are children: they go with it at reset.
const bool g_registered = sim::RegisterReset([] {
  // The pointer is cleared before Release runs, so Instance() no longer leads to an object being
  // released.
  if (ZYNInteractiveApplication* app = std::exchange(Instance(), nullptr)) app->Release();
});
}  // namespace

ZYNInteractiveApplication* ZYNInteractiveApplication::Of(ZYNApplication* application) {
  // The argument is only tested for null: different applications get the same object.
  if (!application) return nullptr;
  if (!Instance()) Instance() = new ZYNInteractiveApplication(nullptr, "MainApplication");
  return Instance();
}
