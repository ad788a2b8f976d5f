// Tells the visualisation that drafting objects changed.
#pragma once

#include "ZYNIDibViewMakeUp.h"
#include "ZYNIVisProperties.h"

class ZYNDibVisuEventsToolbox {
 public:
  // The object's visualisation properties of `type` are now `values`; the
  // displays that show it redraw. Journalled as "visu.modifyVisProperties"
  // (object, option, type, show). E_INVALIDARG for a null object.
  static HRESULT DispatchModifyVisProperties(ZYNIVisProperties* object, int option, ZYNVisPropertyType type,
                                             ZYNVisPropertiesValues& values);
  // The frame of the make-up's view redraws with its status (shown or
  // hidden, or after a change of the sheet's background). Journalled as
  // "visu.dib.modifyViewFrameStatus" (object). E_INVALIDARG for a null
  // make-up.
  static HRESULT DispatchModifyViewFrameStatus(ZYNIDibViewMakeUp* makeup);
  // The object changed for the interface `kind` (CLSID_ZYNBaseUnknown: as a
  // whole); the displays that show it redraw. Journalled as
  // "visu.dib.modify" (object, interface). E_INVALIDARG for a null object.
  static HRESULT DispatchModify(ZYNBaseUnknown* object, const CLSID& kind);

  ZYNDibVisuEventsToolbox() = delete;
};
