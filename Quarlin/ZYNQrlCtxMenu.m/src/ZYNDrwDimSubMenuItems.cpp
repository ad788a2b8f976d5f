/*
 * Helpers shared by the dimension and dimension-system sub-menus: they add items, set check marks
 * on named headers and query one dimension.
 */
#include "ZYNDrwDimSubMenuItems.h"

#include "ZYNCheckHeader.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNIDrwDimExtensionLine.h"

namespace zyndimmenu {

void AddStarter(ZYNCmdAccess** root, const ZYNString& item, const ZYNString& header) {
  ZYNDrwCtxMenuServices::AddStarterTo(root, item, header, 1, 0);
}

void SetCheckState(const ZYNString& header, bool checked) {
  // A header that is missing or is not a check header is left alone, and the item is still added.
  if (auto* check = ZYNSysDynamicCast<ZYNCheckHeader>(ZYNCommandHeader::GetHeaderFromList(header, 0)))
    check->SetState(checked ? 1 : 0, 0);
}

void AddCheckItem(ZYNCmdAccess** root, const ZYNString& item, const ZYNString& header, bool checked) {
  SetCheckState(header, checked);
  AddStarter(root, item, header);
}

void AddInterruptionAndClipping(ZYNCmdAccess** root, bool interrupted, bool clipped) {
  AddStarter(root, "ZYNDrwInterruptDimAddHdr", "ZYNDrwInterruptDimAddHdr");
  // The add commands are always offered; removal needs something to remove.
  if (interrupted) AddStarter(root, "ZYNDrwInterruptDimRemHdr", "ZYNDrwInterruptDimRemHdr");
  AddStarter(root, "ZYNDrwClippingDimAddHdr", "ZYNDrwClippingDimAddHdr");
  if (clipped) AddStarter(root, "ZYNDrwClippingDimRemHdr", "ZYNDrwClippingDimRemHdr");
}

bool IsInterrupted(ZYNIDrwDimDimension& dimension) {
  ZYNBaseUnknown_var object;
  // A dimension without a readable extension line counts as not interrupted.
  if (FAILED(dimension.GetExtensionLine(object))) return false;
  ZYNIDrwDimExtensionLine_var line(object.get());
  return line && line->IsFunnelOn();
}

bool IsClipped(ZYNIDrwDimDimension& dimension) {
  int clipped = 0;
  // A failed read counts as not clipped.
  return SUCCEEDED(dimension.GetClipping(clipped)) && clipped != 0;
}

}  // namespace zyndimmenu
