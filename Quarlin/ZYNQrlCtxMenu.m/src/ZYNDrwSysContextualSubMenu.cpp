/*
 * Builds the context sub-menu for selected dimension systems. GetContextualSubMenu visits the leaf
 * of each path, asks whether it can join or leave a system, and lets ScanSystem look through the
 * dimensions the system holds. The flags collected in a Summary then decide which items are
 * appended to _root. The object keeps that chain and releases it at the next call or on
 * destruction.
 */
#include "ZYNDrwSysContextualSubMenu.h"

#include "ZYNDbcDimensionToolbox.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwDimSubMenuItems.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

using namespace zyndimmenu;

namespace {
const char* const kLateTypes[] = {"DrwDimSystem", nullptr};

ZYNBaseUnknown* NewSysContextualSubMenu() { return new ZYNDrwSysContextualSubMenu(); }

struct Summary {
  // These flags are only ever raised during the scan, so one system that qualifies decides for the
  // whole selection.
  bool addable = false;
  bool removable = false;
  bool interrupted = false;
  bool clipped = false;
  bool groupable = false;
};

// Every dimension of the system is asked both questions: an interrupted one
// may be followed by a clipped one.
void ScanSystem(ZYNIDrwDimSystem& system, Summary& s) {
  ZYNListValZYNBaseUnknown_var dimensions;
  // A system whose dimensions cannot be listed leaves the flags as earlier systems set them.
  if (FAILED(system.GetDimensions(dimensions))) return;
  for (const ZYNBaseUnknown_var& entry : dimensions) {
    ZYNIDrwDimDimension_var dimension(entry.get());
    // Entries that do not offer the dimension interface are passed over.
    if (!dimension) continue;
    if (IsInterrupted(*dimension)) s.interrupted = true;
    if (IsClipped(*dimension)) s.clipped = true;
  }
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNDrwSysContextualSubMenu, ZYNMetaKind_CodeExtension, ZYNExtIContextualSubMenu::MetaObject(),
                    "DrwDimSystem", "Quarlin")

ZYNBaseUnknown* CreateTIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu(ZYNBaseUnknown* implementation) {
  return TIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNDrwSysContextualSubMenu) {
  ZYNQrlRegisterExtension(ZYNDrwSysContextualSubMenu::MetaObject(), IID_ZYNIContextualSubMenu, &NewSysContextualSubMenu,
                          kLateTypes, &CreateTIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu);
}

ZYNDrwSysContextualSubMenu::ZYNDrwSysContextualSubMenu() = default;

ZYNDrwSysContextualSubMenu::~ZYNDrwSysContextualSubMenu() { ZYNDrwCtxMenuServices::CleanCmdAccess(&_root); }

// Returns null without an editor or a selection. The caller must not keep the returned chain
// beyond the next call, which releases it.
ZYNCmdAccess* ZYNDrwSysContextualSubMenu::GetContextualSubMenu() {
  ZYNDrwCtxMenuServices::CleanCmdAccess(&_root);

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return nullptr;
  const int size = selection->GetSize();
  if (size < 1) return nullptr;

  Summary s;
  ZYNVar<ZYNSO> set;
  set.Attach(new ZYNSO());
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Every path goes into the set, even if its leaf is not a system, because grouping is judged
    // on the whole selection.
    set->AddElement(path, 1);
    // Must come before the next call, which then returns the leaf of the path.
    path->InitToLeafElement();
    ZYNIDrwDimSystem_var system(path->NextFatherElement());
    if (!system) continue;
    // Asked only until one path says yes.
    if (!s.addable) s.addable = ZYNDbcDimensionToolbox::AllowAddToASystem(path) != 0;
    if (!s.removable) s.removable = ZYNDbcDimensionToolbox::AllowRemoveFromASystem(path) != 0;
    ScanSystem(*system, s);
  }
  if (size > 1) s.groupable = ZYNDbcDimensionToolbox::AllowToGroup(set.get()) != 0;
  set = nullptr;

  // Added even when no system was found, so the two add commands are present for any non-empty
  // selection.
  AddInterruptionAndClipping(&_root, s.interrupted, s.clipped);
  // Taken from the selection size, not from the systems found: regroup and ungroup disappear once
  // a second element of any kind is selected, while grouping needs at least two.
  const bool one = size == 1;
  if (s.groupable || (one && (s.addable || s.removable))) {
    ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "ZYNDrwDimSysSubMnuSep", 0);
    if (s.groupable) AddStarter(&_root, "ZYNDrwGroupDimStr", "ZYNDrwGroupDimHdr");
    if (one && s.addable) AddStarter(&_root, "ZYNDrwRegroupDimStr", "ZYNDrwRegroupDimHdr");
    if (one && s.removable) AddStarter(&_root, "ZYNDrwUngroupDimStr", "ZYNDrwUngroupDimHdr");
  }
  return _root;
}
