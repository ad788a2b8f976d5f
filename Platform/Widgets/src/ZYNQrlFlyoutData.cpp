// Fly-out data and items, and the boxing of widget colours.
#include "ZYNQrlFlyoutData.h"

#include "SimJournal.h"
#include "ZYNBoxingOfZYNVidColor.h"
#include "ZYNQrlFlyoutDataItem.h"

// Compares fly-out data by class and id, journals requests to rebuild an item's widget, and wraps
// colours in reference-counted objects so that they can travel as ZYNBaseUnknown.
ZYN_IMPLEMENT_CLASS(ZYNQrlFlyoutData, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNQrlFlyoutData", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItem, ZYNMetaKind_Class, ZYNQrlFlyoutData::MetaObject(), "ZYNQrlFlyoutDataItem",
                    "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNBoxingOfZYNVidColor, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNBoxingOfZYNVidColor",
                    "Widgets")

unsigned char ZYNQrlFlyoutData::IsEqual(ZYNQrlFlyoutData* other) {
  if (!other) return 0;
  if (other == this) return 1;
  // The classes must be exactly the same, so an item and plain data with equal ids still differ.
  return other->GetMetaObject() == GetMetaObject() && other->_id == _id ? 1 : 0;
}

ZYNUnicodeString ZYNQrlFlyoutDataItem::GetShortHelp() { return _controlShortHelp; }

void ZYNQrlFlyoutDataItem::Initialize() {}

void ZYNQrlFlyoutDataItem::RebuildWidget() {
  sim::Journal::Record("flyout.rebuild", {{"id", GetID()}, {"class", GetMetaObject()->GetClassName()}});
}

ZYNBaseUnknown_var ZYNBoxingOfZYNVidColor::Box(const ZYNVidColor& value) {
  ZYNBaseUnknown_var box;
  // Attach takes over the reference that came with new, so none is left to release here.
  box.Attach(new ZYNBoxingOfZYNVidColor(value));
  return box;
}

HRESULT ZYNBoxingOfZYNVidColor::Unbox(const ZYNBaseUnknown_var& box, ZYNVidColor& value) {
  auto* boxed = ZYNSysDynamicCast<ZYNBoxingOfZYNVidColor>(box.get());
  // For an object that is not a colour box, the caller's value stays untouched.
  if (!boxed) return E_FAIL;
  value = boxed->_value;
  return S_OK;
}
