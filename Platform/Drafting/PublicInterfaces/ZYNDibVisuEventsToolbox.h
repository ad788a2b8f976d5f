// Tells the visualisation that drafting objects changed.
#pragma once

#include "ZYNIVisProperties.h"

class ZYNDibVisuEventsToolbox {
 public:
  // The object's visualisation properties of `type` are now `values`; the
  // displays that show it redraw. Journalled as "visu.modifyVisProperties"
  // (object, option, type, show). E_INVALIDARG for a null object.
  static HRESULT DispatchModifyVisProperties(ZYNIVisProperties* object, int option, ZYNVisPropertyType type,
                                             ZYNVisPropertiesValues& values);
  // The frame of the view of that make-up changed (shown or hidden).
  // Journalled as "visu.modifyViewFrameStatus" (object). E_INVALIDARG for a
  // null make-up.
  static HRESULT DispatchModifyViewFrameStatus(ZYNBaseUnknown* makeUp);

  ZYNDibVisuEventsToolbox() = delete;
};
