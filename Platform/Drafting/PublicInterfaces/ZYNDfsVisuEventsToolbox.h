// Tells the displays that a drafting object was modified.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDfsVisuEventsToolbox {
 public:
  // The displays showing `object` redraw it; `kind` names the interface
  // through which it changed (the base interface for any change).
  // Journalled as "visu.modify" (object, interface). E_INVALIDARG for a null
  // object.
  static HRESULT DispatchModify(ZYNBaseUnknown* object, const CLSID& kind);
  // The framing of the view changed: kind 1 its polygon, 0 its state.
  // Journalled as "visu.modifyFramingDefinition" (object, kind).
  // E_INVALIDARG for a null object.
  static HRESULT DispatchModifyFramingDefinition(ZYNBaseUnknown* object, int kind);

  // The frame of the make-up's view redraws with its status. Journalled
  // as "visu.dfs.modifyViewFrameStatus" (object). E_INVALIDARG for a null
  // make-up.
  static HRESULT DispatchModifyViewFrameStatus(ZYNBaseUnknown* makeup);

  ZYNDfsVisuEventsToolbox() = delete;
};
