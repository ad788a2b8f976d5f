/*
 * Passes modify notifications to RecordVisuModify under the event name "visu.dib.modify".
 */
#include "ZYNDibVisuEventsToolbox.h"

#include "VisuModifyRecord.h"

HRESULT ZYNDibVisuEventsToolbox::DispatchModify(ZYNBaseUnknown* object, const CLSID& kind) {
  return RecordVisuModify("visu.dib.modify", object, kind);
}
