// Cost of reading the selected 2D-layout views into the visualisation
// record: 10 to 10,000 views sharing one filters owner grow linearly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimLayoutVisuFilters.h"
#include "SimObject.h"
#include "ZYN2DLVisualizationEdit.h"
#include "ZYNDrwVisuEditPropertiesAdapt.h"
#include "ZYNPathElement.h"

namespace {

// The visualisation interface of a view whose filters the shared owner
// holds.
class SharedFilters : public ZYNDrwVisuEditPropertiesAdapt {
 public:
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& out) override {
    out = owner;
    return S_OK;
  }
  ZYNBaseUnknown* owner = nullptr;  // not owned
};

struct Selection {
  explicit Selection(int count) : owner(sim::Object::Make("Layout2D")) {
    for (int i = 1; i <= 5; ++i) sim::drafting::AddVisuFilter(*owner, "Filter." + std::to_string(i), i % 2);
    for (int i = 0; i < count; ++i) {
      sim::Ref<sim::Object> view = sim::Object::Make("Layout2DView");
      view->Add<SharedFilters>()->owner = owner.get();
      objects.push_back(view);
      views.Append(ZYNBaseUnknown_var(view.get()));
      sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement(view.get()));
      paths.Append(ZYNBaseUnknown_var(path.get()));
    }
  }
  sim::Ref<sim::Object> owner;
  std::vector<sim::Ref<sim::Object>> objects;
  ZYNListValZYNBaseUnknown_var views, paths;
};

void BM_ReadVisualizationValues(benchmark::State& state) {
  Selection selection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The read prunes its lists: each pass reads copies.
    ZYNListValZYNBaseUnknown_var views = selection.views, paths = selection.paths;
    ZYN2DLVisualizationValues values;
    if (ReadVisualizationValues(views, paths, values) != S_OK || views.Size() != state.range(0))
      state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(values._filterNames.Size());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ReadVisualizationValues)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
