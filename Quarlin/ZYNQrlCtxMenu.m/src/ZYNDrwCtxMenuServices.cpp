#include "ZYNDrwCtxMenuServices.h"

#include <new>

#include "ZYNCommandHeader.h"
#include "ZYNQrlAssertion.h"

namespace {

enum class Placement { AsRoot, AfterLast, AsChild, Unsupported };

// Decided by the chain's first item only: a child always goes into the root
// container, even once siblings were appended after it.
Placement PlacementUnder(ZYNCmdAccess* root, unsigned char sibling) {
  if (!root) return Placement::AsRoot;
  if (sibling || ZYNSysDynamicCast<ZYNCmdStarter>(root) || ZYNSysDynamicCast<ZYNCmdSeparator>(root))
    return Placement::AfterLast;
  if (ZYNSysDynamicCast<ZYNCmdContainer>(root)) return Placement::AsChild;
  ZYNQRL_ASSERT("", "Case not yet supported!!");
  return Placement::Unsupported;
}

// Places a new item, which holds its creation reference. `ready` runs once
// the place is known and before the item is linked, so that an item that
// finds no place changes nothing; an item that is not placed is released.
template <class Ready>
bool PlaceItem(ZYNCmdAccess** root, ZYNCmdAccess* item, unsigned char sibling, Ready ready) {
  Placement placement = PlacementUnder(*root, sibling);
  if (placement == Placement::Unsupported || !ready()) {
    item->Release();
    return false;
  }
  if (placement == Placement::AsRoot) {
    *root = item;
  } else if (placement == Placement::AsChild) {
    static_cast<ZYNCmdContainer*>(*root)->AddChild(item, nullptr);
  } else {
    ZYNCmdAccess* last = *root;
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(item);
  }
  return true;
}

template <class Item>
Item* NewItem(const ZYNString& name) {
  auto* item = new (std::nothrow) Item(name, ZYNCmdAccess::Transient);
  if (!item) ZYNQRL_ASSERT_POINTER();
  return item;
}

template <class Item>
Item* AddItem(ZYNCmdAccess** root, const ZYNString& name, unsigned char sibling) {
  if (!root) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  Item* item = NewItem<Item>(name);
  if (!item || !PlaceItem(root, item, sibling, [] { return true; })) return nullptr;
  return item;
}

}  // namespace

ZYNCmdContainer* ZYNDrwCtxMenuServices::AddContainerTo(ZYNCmdAccess** root, const ZYNString& name,
                                                       unsigned char sibling) {
  return AddItem<ZYNCmdContainer>(root, name, sibling);
}

ZYNCmdSeparator* ZYNDrwCtxMenuServices::AddSeparatorTo(ZYNCmdAccess** root, const ZYNString& name,
                                                       unsigned char sibling) {
  return AddItem<ZYNCmdSeparator>(root, name, sibling);
}

ZYNCmdStarter* ZYNDrwCtxMenuServices::AddStarterTo(ZYNCmdAccess** root, const ZYNString& itemName,
                                                   const ZYNString& headerName, unsigned char available,
                                                   unsigned char sibling) {
  if (!root) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  if (!ZYNCommandHeader::GetHeaderFromList(headerName, 0)) return nullptr;
  ZYNCmdStarter* starter = NewItem<ZYNCmdStarter>(itemName);
  if (!starter) return nullptr;
  starter->SetCommand(headerName, 0);
  // The header is marked only once the starter has a place: a starter that
  // finds none leaves the other items of its header as they were.
  if (!PlaceItem(root, starter, sibling, [&] { return SUCCEEDED(TurnStrAvailOrUnavai(starter, available)); }))
    return nullptr;
  return starter;
}

HRESULT ZYNDrwCtxMenuServices::CleanCmdAccess(ZYNCmdAccess** root) {
  if (!root) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNCmdAccess* item = *root;
  while (item) {
    ZYNCmdAccess* next = item->GetNext();
    item->SetNext(nullptr);
    item->Release();
    item = next;
  }
  *root = nullptr;
  return S_OK;
}

HRESULT ZYNDrwCtxMenuServices::TurnStrAvailOrUnavai(const ZYNCmdStarter* starter, unsigned char available) {
  if (!starter) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNCommandHeader* header = starter->GetHeader(1);
  if (!header) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (available)
    header->BecomeAvailable();
  else
    header->BecomeUnavailable();
  return S_OK;
}
