// The generative services of the stand-in answer from the sim data of the
// objects they are given.
#include "SimGenerative.h"
#include "SimReset.h"
#include "ZYNDftGenModelToolbox.h"
#include "ZYNDftModelToolbox.h"
#include "ZYNIDrwGenerativeToolBox.h"

namespace {
bool g_toolboxAvailable = true;
int g_liveToolboxes = 0;
// Only the availability is restored. The live count follows constructors and destructors, so
// toolboxes that outlive a reset still balance out.
const bool g_reset = sim::RegisterReset([] { g_toolboxAvailable = true; }, 100);

// Gives null for a null object, for an implementation that is not a sim::Object and for one
// without this facet, so callers need a single test.
const sim::drafting::GenerativeDataFacet* DataOf(ZYNBaseUnknown* object) {
  auto* owner = object ? dynamic_cast<sim::Object*>(object->GetImpl()) : nullptr;
  return owner ? owner->Get<sim::drafting::GenerativeDataFacet>() : nullptr;
}

class GenerativeToolBox : public ZYNIDrwGenerativeToolBox {
 public:
  GenerativeToolBox() { ++g_liveToolboxes; }
  ~GenerativeToolBox() override { --g_liveToolboxes; }
  HRESULT IsViewReframable(ZYNBaseUnknown* view) override {
    if (!view) return E_INVALIDARG;
    const auto* data = DataOf(view);
    // The stored reframable value is itself the HRESULT handed back.
    return data ? data->reframable : E_FAIL;
  }
};
}  // namespace

// Callers must expect null while the toolbox is switched off.
ZYNIDrwGenerativeToolBox* ZYNCreateZYNIDrwGenerativeToolBox() {
  return g_toolboxAvailable ? new GenerativeToolBox() : nullptr;
}

unsigned char ZYNDftGenModelToolbox::GetIfNeedToLoad3DSpec(ZYNBaseUnknown* object,
                                                           ZYNListValZYNBaseUnknown_var& models) {
  const auto* data = DataOf(object);
  if (!data || !data->featureToLoad) return 0;
  // The model is added once, however often the list is passed in. The answer is 1 even if no model
  // is set.
  if (data->model) {
    ZYNBaseUnknown_var model(data->model.get());
    if (!models.Locate(model)) models.Append(model);
  }
  return 1;
}

namespace sim::drafting {
void SetGenerativeToolboxAvailable(bool available) { g_toolboxAvailable = available; }
int LiveGenerativeToolboxes() { return g_liveToolboxes; }

// The none flag wins over a set generative view; with neither, the owner stands as its own
// generative view.
ZYNBaseUnknown_var DftViewFacet::GetGenerativeView() {
  if (none) return ZYNBaseUnknown_var();
  return generativeView ? ZYNBaseUnknown_var(generativeView) : ZYNBaseUnknown_var(OwnerOf(this));
}

ZYNIDftGenViewLinksAnalyzer_var GenViewFacet::GetLinksAnalyzer() {
  if (!withAnalyzer) return ZYNIDftGenViewLinksAnalyzer_var();
  Object* owner = OwnerOf(this);
  return owner ? ZYNIDftGenViewLinksAnalyzer_var(owner->Get<LinksAnalyzerFacet>()) : ZYNIDftGenViewLinksAnalyzer_var();
}

// The run is counted before the answer is checked, so failing calls count too. Links are appended,
// and what the list already held stays.
HRESULT LinksAnalyzerFacet::GetLinks(ZYNDftGenContext&, ZYNListValZYNBaseUnknown_var& found) {
  ++runs;
  if (FAILED(answer)) return answer;
  for (const Ref<ZYNBaseUnknown>& link : links) found.Append(ZYNBaseUnknown_var(link.get()));
  return answer;
}

// On a failing answer both outputs keep their former values.
HRESULT MakeUpFacet::GetLinks(ZYNBaseUnknown_var& firstOut, ZYNBaseUnknown_var& secondOut) {
  if (FAILED(answer)) return answer;
  firstOut = first.get();
  secondOut = second.get();
  return answer;
}
}  // namespace sim::drafting
