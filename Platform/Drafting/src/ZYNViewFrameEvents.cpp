// The framing events of the visualisation toolboxes.
#include <string>

#include "SimJournal.h"
#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNISpecObject.h"

namespace {
// Uses the display name if the object answers ZYNISpecObject, else its late type. The object is
// dereferenced, so callers must rule out null first.
std::string NameOf(ZYNBaseUnknown* object) {
  ZYNISpecObject_var feature = object;
  return feature ? feature->GetDisplayName().ToUTF8() : std::string(object->GetLateType());
}
}  // namespace

HRESULT ZYNDfsVisuEventsToolbox::DispatchModifyFramingDefinition(ZYNBaseUnknown* object, int kind) {
  if (!object) return E_INVALIDARG;
  // The event is written to the journal and has no other effect here.
  sim::Journal::Record("visu.modifyFramingDefinition", {{"object", NameOf(object)}, {"kind", std::to_string(kind)}});
  return S_OK;
}
