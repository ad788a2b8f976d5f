/*
 * Records a modify event as "visu.modify" and returns the recorder's result.
 */
#include "ZYNDfsVisuEventsToolbox.h"

#include "VisuModifyRecord.h"

HRESULT ZYNDfsVisuEventsToolbox::DispatchModify(ZYNBaseUnknown* object, const CLSID& kind) {
  return RecordVisuModify("visu.modify", object, kind);
}
