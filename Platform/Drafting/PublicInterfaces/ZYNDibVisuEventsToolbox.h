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

  ZYNDibVisuEventsToolbox() = delete;
};
