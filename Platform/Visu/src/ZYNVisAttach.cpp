// Objects attached to 2D viewpoints through the visualisation manager.
#include <map>
#include <utility>

#include "SimCatalogPreview.h"
#include "SimObject.h"
#include "SimReset.h"
#include "ZYN2DViewpoint.h"
#include "ZYNPathElement.h"
#include "ZYNVisManager.h"

namespace {
// The attachments are keyed by viewpoint, so each viewpoint shows at most one object. The two
// flags make the next calls fail on demand.
struct Attachments {
  // The viewpoint is held too: its address stays its own while listed.
  std::map<const ZYN2DViewpoint*, std::pair<sim::Ref<ZYN2DViewpoint>, sim::Ref<ZYNBaseUnknown>>> shown;
  bool failAttach = false;
  bool failDetach = false;
};
Attachments& State() {
  static auto* state = new Attachments();
  return *state;
}
// Assigning a fresh value clears both flags and drops the references held by the map.
const bool g_reset = sim::RegisterReset([] { State() = Attachments(); });
}  // namespace

namespace sim::visu {
void FailAttach(bool fail) { State().failAttach = fail; }
void FailDetach(bool fail) { State().failDetach = fail; }
int AttachedViewpoints() { return static_cast<int>(State().shown.size()); }
}  // namespace sim::visu

HRESULT ZYNVisManager::AttachTo(ZYNPathElement* path, ZYN2DViewpoint* viewpoint, const IID& iid) {
  if (!path || !viewpoint || path->GetSize() < 1) return E_INVALIDARG;
  Attachments& state = State();
  if (state.failAttach || state.shown.count(viewpoint)) return E_FAIL;
  // The last element of the path is what gets shown: for a path of three elements, index 2.
  ZYNBaseUnknown* leaf = (*path)[path->GetSize() - 1];
  ZYNBaseUnknown* visu = nullptr;
  if (!leaf || FAILED(leaf->QueryInterface(iid, reinterpret_cast<void**>(&visu))) || !visu) return E_FAIL;
  // Adopt takes over the reference that QueryInterface returned, so none is added for the object.
  state.shown[viewpoint] = {sim::Ref<ZYN2DViewpoint>(viewpoint), sim::Ref<ZYNBaseUnknown>::Adopt(visu)};
  return S_OK;
}

// erase returns 0 for a viewpoint that is not attached, which gives E_FAIL. A forced failure
// leaves the attachment in place.
HRESULT ZYNVisManager::DetachFrom(ZYN2DViewpoint* viewpoint) {
  Attachments& state = State();
  if (state.failDetach) return E_FAIL;
  return state.shown.erase(viewpoint) ? S_OK : E_FAIL;
}
