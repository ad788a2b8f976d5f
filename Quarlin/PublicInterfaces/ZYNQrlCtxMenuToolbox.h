// Adds the drafting items of one family to another library's contextual
// menu: the clipping, view-filter and 3D-grid items of 2D-layout views.
#pragma once

#include "ZYNCmdContainer.h"
#include "ZYNLists.h"

class ZYNQrlCtxMenuToolbox {
 public:
  enum ContainerID { Positioning = 0, Clipping = 1, Filters = 2, Grid3D = 3 };

  ZYNQrlCtxMenuToolbox() = delete;

  // The objects are the paths (ZYNPathElement) of the selected objects; the
  // items become the container's last children, each available or not.
  // S_OK when an object concerns the family (even if no item applied),
  // S_FALSE when none does, E_UNEXPECTED for no usable container, E_NOTIMPL
  // for positioning (reserved) and for an unknown family.
  static HRESULT AddHeadersInContextualMenu(ContainerID id, ZYNListValZYNBaseUnknown_var objects,
                                            ZYNCmdContainer* container);

 private:
  static HRESULT AddPositioningHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container);
  static HRESULT AddClippingHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container);
  static HRESULT AddFilterHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container);
  // Its items follow the editability of the grid objects, as the clipping
  // and filter items do.
  static HRESULT Add3DGridHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container);
};
