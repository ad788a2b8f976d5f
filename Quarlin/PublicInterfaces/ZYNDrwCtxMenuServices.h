// Builds and frees the command-access chains of the drafting menus: where a
// new item goes, starters only for registered command headers, and their
// availability set on the header.
#pragma once

#include "ZYNCmdAccess.h"
#include "ZYNCmdContainer.h"
#include "ZYNCmdSeparator.h"
#include "ZYNCmdStarter.h"

// A chain is held as the address of its first item, so that an empty chain
// (a null root) gets its root from the first item added. A new item goes
// after the last item of the chain when the root is a starter or a
// separator, or when `sibling` is non-zero; otherwise it becomes the last
// child of the root container. The returned item is borrowed from the chain;
// an item that cannot be placed is released and null is answered.
class ZYNDrwCtxMenuServices {
 public:
  ZYNDrwCtxMenuServices() = delete;

  static ZYNCmdContainer* AddContainerTo(ZYNCmdAccess** root, const ZYNString& name, unsigned char sibling);
  static ZYNCmdSeparator* AddSeparatorTo(ZYNCmdAccess** root, const ZYNString& name, unsigned char sibling);
  // Null, silently, when no header of that name is registered: the command is
  // not loaded in the current workbench.
  static ZYNCmdStarter* AddStarterTo(ZYNCmdAccess** root, const ZYNString& itemName, const ZYNString& headerName,
                                     unsigned char available, unsigned char sibling);
  // Releases the top-level items (children go with their container) and
  // empties the chain.
  static HRESULT CleanCmdAccess(ZYNCmdAccess** root);
  // Makes the starter's header, and so every item bound to it, available or
  // unavailable.
  static HRESULT TurnStrAvailOrUnavai(const ZYNCmdStarter* starter, unsigned char available);
};
