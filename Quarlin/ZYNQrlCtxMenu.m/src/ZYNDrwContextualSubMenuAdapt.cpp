/*
 * Builds the contextual sub-menu for the current selection as a chain of command items starting at
 * `_root`. `GetContextualSubMenu` drops the previous chain, checks the selection against the
 * active object, calls `FillContextualSubMenu` for the specific items and then appends the
 * commands that the whole selection supports. The Append methods add items during filling through
 * `ZYNDrwCtxMenuServices`. This object keeps the chain and releases it on rebuild, on destruction
 * and on one component state change.
 */
#include "ZYNDrwContextualSubMenuAdapt.h"

#include "ZYNDbiUpdateToolbox.h"
#include "ZYNDictionary.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIView.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"

ZYN_IMPLEMENT_CLASS(ZYNDrwContextualSubMenuAdapt, ZYNMetaKind_Class,
                    ZYNInterfaceMeta(ZYNIContextualSubMenu::InterfaceName(), ZYNIContextualSubMenu::ClassId()),
                    "ZYNNull", "Quarlin")

namespace {
// The component state in which the platform lets go of the object's
// commands.
constexpr int kStateReleasingCommands = 2;

// Views of types 0, 8, 12, 13 and 14 have no edges of their own to isolate.
constexpr unsigned kIsolateExcludedTypes = 0x7101;

// Types above 14 pass before the shift, which keeps the shift count within the mask, and negative
// types fail. For type 8, 0x7101 >> 8 is 0x71, whose low bit is 1, so it is excluded; for type 9
// the shift gives 0x38, whose low bit is 0, so it passes.
bool IsIsolatableType(int type) { return type > 14 || (type >= 0 && !((kIsolateExcludedTypes >> type) & 1u)); }

// The leaf of a selected path, or null.
ZYNBaseUnknown* LeafOf(ZYNPathElement& path) {
  path.InitToLeafElement();
  return path.NextFatherElement();
}
}  // namespace

ZYNDrwContextualSubMenuAdapt::ZYNDrwContextualSubMenuAdapt() = default;

ZYNDrwContextualSubMenuAdapt::~ZYNDrwContextualSubMenuAdapt() { ZYNDrwCtxMenuServices::CleanCmdAccess(&_root); }

HRESULT ZYNDrwContextualSubMenuAdapt::ChangeComponentState(ZYNBaseUnknown::ComponentState from,
                                                           ZYNBaseUnknown::ComponentState to,
                                                           const ZYNSysChangeComponentStateContext* context) {
  // Cleaning also sets `_root` to null, so the destructor that runs later finds an empty chain and
  // releases nothing twice.
  if (static_cast<int>(to) == kStateReleasingCommands) ZYNDrwCtxMenuServices::CleanCmdAccess(&_root);
  return ZYNIContextualSubMenu::ChangeComponentState(from, to, context);
}

// The returned chain still belongs to this object and lasts until the next call, the releasing
// state change or destruction. Null means no menu: no editor, no active object, no selection, an
// object from elsewhere, or nothing added.
ZYNCmdAccess* ZYNDrwContextualSubMenuAdapt::GetContextualSubMenu() {
  // Done before any early return, so that a call that ends in null does not leave the items of an
  // earlier selection in `_root`.
  ZYNDrwCtxMenuServices::CleanCmdAccess(&_root);

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  ZYNPathElement uiActivePath(editor->GetUIActiveObject());
  ZYNBaseUnknown_var uiActive(LeafOf(uiActivePath));
  if (!uiActive) return nullptr;

  ZYNCSO* selection = editor->GetCSO();
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  const int size = selection->GetSize();
  // Without this exit an empty selection would satisfy `revisionCount == size` and `templateCount
  // == size` as 0 == 0, and both common commands would be offered for nothing.
  if (size < 1) return nullptr;

  int revisionCount = 0;
  int templateCount = 0;
  // Selection positions run from 1 to `size`. Elements skipped here still count in `size`, so a
  // common command needs a positive answer from each one: with three selected and two replaceable,
  // 2 is not 3 and the command is left out.
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) continue;
    // An object of another document or activation context gets no sub-menu
    // from this one.
    if (!path->FindElement(uiActive.get())) return nullptr;
    ZYNPathElement walk(*path);
    ZYNIDftContextualMenuInfos_var infos(LeafOf(walk));
    if (!infos) continue;
    unsigned char replaceable = 0;
    if (infos->IsReferenceReplaceableByLatestRev(replaceable) == S_OK && replaceable) ++revisionCount;
    if (infos->AllowGenerateRepTemplate() == S_OK) ++templateCount;
  }

  // Comes before the common items so that they land after the specific ones. If it adds nothing,
  // the first common item becomes `_root` itself.
  FillContextualSubMenu(uiActive);

  // As siblings: a family whose chain starts with a container keeps the
  // common items at the top level.
  if (revisionCount == size)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwReplaceAllDetailByRevStr", "ZYNDrwReplaceAllDetailByRevHdr", 1,
                                        1);
  if (templateCount == size)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwCreatePLMTemplatesStr", "ZYNDrwCreatePLMTemplatesHdr", 1, 1);
  return _root;
}

// Takes over `item`. A null `root` stands for `_root`, and when that is null too the item becomes
// the menu. Under a starter or separator it joins the end of the chain; under a container it
// becomes a child.
void ZYNDrwContextualSubMenuAdapt::AddOnZYNCmdAccess(ZYNCmdAccess* root, ZYNCmdAccess* item) {
  if (!item) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (!root) {
    root = _root;
    if (!root) {
      _root = item;
      return;
    }
  }
  if (ZYNSysDynamicCast<ZYNCmdStarter>(root) || ZYNSysDynamicCast<ZYNCmdSeparator>(root)) {
    // `root` may have followers already; setting its next item directly would cut them off the
    // chain.
    ZYNCmdAccess* last = root;
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(item);
  } else if (auto* container = ZYNSysDynamicCast<ZYNCmdContainer>(root)) {
    container->AddChild(item, nullptr);
  } else {
    ZYNQRL_ASSERT("", "Case not yet supported!!");
    // The item was handed over to be attached: one that finds no place is
    // released, as the menu services do.
    item->Release();
  }
}

// With a null `root` the address of `_root` is passed, so that the first item can become the menu.
// Otherwise a local copy is enough: the service writes through the pointer only when it is null,
// which it is not here. The 0 asks for normal placement, inside a container or after a starter or
// separator.
ZYNCmdContainer* ZYNDrwContextualSubMenuAdapt::AppendContainerToSubMenu(ZYNCmdAccess* root, const ZYNString& name) {
  if (!root) return ZYNDrwCtxMenuServices::AddContainerTo(&_root, name, 0);
  ZYNCmdAccess* given = root;
  return ZYNDrwCtxMenuServices::AddContainerTo(&given, name, 0);
}

ZYNCmdSeparator* ZYNDrwContextualSubMenuAdapt::AppendSeparatorToSubMenu(ZYNCmdAccess* root, const ZYNString& name) {
  if (!root) return ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, name, 0);
  ZYNCmdAccess* given = root;
  return ZYNDrwCtxMenuServices::AddSeparatorTo(&given, name, 0);
}

// The item is created as available. Null comes back when no command header of that name is found,
// as well as when the item cannot be created or placed, so callers should test it before use.
ZYNCmdStarter* ZYNDrwContextualSubMenuAdapt::AppendStarterToSubMenu(ZYNCmdAccess* root, const ZYNString& itemName,
                                                                    const ZYNString& headerName) {
  if (!root) return ZYNDrwCtxMenuServices::AddStarterTo(&_root, itemName, headerName, 1, 0);
  ZYNCmdAccess* given = root;
  return ZYNDrwCtxMenuServices::AddStarterTo(&given, itemName, headerName, 1, 0);
}

// Availability is set on the command header and not on the starter, so other items that share the
// header change with it.
void ZYNDrwContextualSubMenuAdapt::TurnStrAvailOrUnavai(const ZYNCmdStarter* starter,
                                                        const unsigned char& available) const {
  if (!starter) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNCommandHeader* header = starter->GetHeader(1);
  if (!header) {
    ZYNQRL_ASSERT(ZYNQrlKindPointer, "No ZYNCommandHeader on starter");
    return;
  }
  if (available)
    header->BecomeAvailable();
  else
    header->BecomeUnavailable();
}

// Returns 1 as soon as one view of the selected objects is unlocked and of an isolatable type; the
// remaining views need not qualify.
unsigned char ZYNDrwContextualSubMenuAdapt::IsCSOValidForIsolateUseEdge() {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  ZYNCSO* selection = editor->GetCSO();
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  // The selection object answers no views itself: each selected object gives
  // its own views.
  ZYNDbsViewsOfComponentFilter filter;
  filter.ExcludeDetails = true;
  ZYNListValZYNBaseUnknown_var views;
  // Separates two ways of ending with 0: no selected object could list views, which is reported,
  // and views were asked for but none fits, which is a normal answer. It is set before the
  // listing, so a failed listing is not reported a second time below.
  bool provided = false;
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) continue;
    ZYNPathElement walk(*path);
    ZYNIDbsViewsOfComponent_var provider(LeafOf(walk));
    if (!provider) continue;
    provided = true;
    ZYNListValZYNBaseUnknown_var listed;
    if (FAILED(provider->GetViewList2(listed, &filter))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    views.Append(listed);
  }
  if (!provided) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }

  for (const ZYNBaseUnknown_var& entry : views) {
    ZYNIView_var view = ZYNQRL_QUERY(ZYNIView, entry.get());
    if (!view) continue;
    int locked = 0;
    // A view whose lock status cannot be read is passed over like a locked one, and the search
    // goes on with the next view.
    if (FAILED(ZYNDbiUpdateToolbox::GetLockStatus(view, locked))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (locked) continue;
    if (IsIsolatableType(view->GetViewType())) return 1;
  }
  return 0;
}
