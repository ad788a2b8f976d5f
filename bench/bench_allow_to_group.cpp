// Cost of deciding whether a selection of dimensions can be grouped into one
// system: a loose chain (each dimension is placed against those placed
// before), and every dimension of one system (the selection is split, each
// system's list read once).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimWorkingContext.h"
#include "ZYNDbcDimensionToolbox.h"

namespace {

using sim::Object;
using sim::Ref;

// A prefix and a number ("g3"); appended, not concatenated, for GCC's
// -Wrestrict misreading of a literal plus a temporary string.
std::string Numbered(const char* prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

// n linear dimensions along the x axis, each attached to the elements at its
// two ends, so that each links to the next; selected in chain order, loose or
// through the system that holds them all.
struct Document {
  Document(int n, bool inSystem) : drawing(sim::drafting::NewDrawing()) {
    Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front");
    for (int i = 0; i <= n; ++i) elements.push_back(sim::dims::NewElement(Numbered("g", i)));
    for (int i = 0; i < n; ++i) {
      Ref<Object> d = sim::dims::NewDimension(Numbered("d", i), ZYNDrwDimDistance, view,
                                              {elements[i].get(), elements[i + 1].get()});
      sim::dims::SetLinear(*d, sim::dims::Point(10.0 * i, 0), sim::dims::Point(10.0 * (i + 1), 0), 5);
      dimensions.push_back(d);
    }
    if (inSystem) system = sim::dims::NewSystem("system", 1, dimensions, view);
    selection.Attach(new ZYNSO());
    for (const Ref<Object>& d : dimensions) {
      sim::drafting::Chain chain = {drawing.get(), sheet, view};
      if (system) chain.push_back(system.get());
      chain.push_back(d.get());
      ZYNVar<ZYNPathElement> path;
      path.Attach(sim::drafting::PathOf(chain).Clone());
      selection->AddElement(path.get());
    }
  }
  Ref<Object> drawing;
  Object* view = nullptr;
  std::vector<Ref<Object>> elements;
  std::vector<Ref<Object>> dimensions;
  Ref<Object> system;
  ZYNVar<ZYNSO> selection;
};

void Group(benchmark::State& state, bool inSystem) {
  Document document(static_cast<int>(state.range(0)), inSystem);
  const unsigned char expected = inSystem ? 0 : 1;
  for (auto _ : state) {
    unsigned char allowed = ZYNDbcDimensionToolbox::AllowToGroup(document.selection.get());
    if (allowed != expected) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(allowed);
    // The stand-in journals every path it is handed: keep it from growing.
    state.PauseTiming();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_GroupLooseChain(benchmark::State& state) { Group(state, false); }
void BM_GroupWholeSystem(benchmark::State& state) { Group(state, true); }

BENCHMARK(BM_GroupLooseChain)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oNSquared);
BENCHMARK(BM_GroupWholeSystem)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
