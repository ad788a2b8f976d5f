// The two dispatchers of a view frame's status, journalled apart.
#include <string>

#include "SimJournal.h"
#include "SimObject.h"
#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNISpecObject.h"

namespace {
// Prefers the simulated object's own name when it is not empty, then the display name, then the
// late type. The object must not be null; both dispatchers check that before calling.
std::string NameOf(ZYNBaseUnknown* object) {
  if (auto* o = dynamic_cast<sim::Object*>(object->GetImpl()); o && !o->name.empty()) return o->name;
  ZYNISpecObject_var feature(object);
  return feature ? feature->GetDisplayName().ToUTF8() : std::string(object->GetLateType());
}
}  // namespace

HRESULT ZYNDibVisuEventsToolbox::DispatchModifyViewFrameStatus(ZYNIDibViewMakeUp* makeup) {
  if (!makeup) return E_INVALIDARG;
  // The "dib" in this key and the "dfs" in the other dispatcher's key show which toolbox was
  // called.
  sim::Journal::Record("visu.dib.modifyViewFrameStatus", {{"object", NameOf(makeup)}});
  return S_OK;
}

HRESULT ZYNDfsVisuEventsToolbox::DispatchModifyViewFrameStatus(ZYNBaseUnknown* makeup) {
  if (!makeup) return E_INVALIDARG;
  sim::Journal::Record("visu.dfs.modifyViewFrameStatus", {{"object", NameOf(makeup)}});
  return S_OK;
}
