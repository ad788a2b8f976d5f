// The view-frame and framing events of the visualisation toolboxes.
#include <string>

#include "SimJournal.h"
#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNISpecObject.h"

namespace {
std::string NameOf(ZYNBaseUnknown* object) {
  ZYNISpecObject_var feature = object;
  return feature ? feature->GetDisplayName().ToUTF8() : std::string(object->GetLateType());
}
}  // namespace

HRESULT ZYNDibVisuEventsToolbox::DispatchModifyViewFrameStatus(ZYNBaseUnknown* makeUp) {
  if (!makeUp) return E_INVALIDARG;
  sim::Journal::Record("visu.modifyViewFrameStatus", {{"object", NameOf(makeUp)}});
  return S_OK;
}

HRESULT ZYNDfsVisuEventsToolbox::DispatchModifyFramingDefinition(ZYNBaseUnknown* object, int kind) {
  if (!object) return E_INVALIDARG;
  sim::Journal::Record("visu.modifyFramingDefinition", {{"object", NameOf(object)}, {"kind", std::to_string(kind)}});
  return S_OK;
}
