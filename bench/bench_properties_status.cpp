// Cost of reading one property's multi-selection status over many selected
// objects, each a stand-in object whose facet answers the property interface.
#include <benchmark/benchmark.h>

#include <vector>

#include "SimObject.h"
#include "ZYNDrwPropertiesServices.h"

namespace {

const IID IID_ZYNIBenchProperty = {0x5A1D1F02, 0x7E57, 0x4118, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};

class ZYNIBenchProperty : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIBenchProperty, ZYNBaseUnknown)
};

class BenchFacet : public ZYNIBenchProperty {
 public:
  explicit BenchFacet(int v) : value(v) {}
  int value;
};

// The unchecked downcast holds only while each object answering the bench interface does so with a
// BenchFacet, the one facet Selection adds.
HRESULT GetValue(ZYNBaseUnknown* itf, int& value, int& fallback) {
  value = static_cast<BenchFacet*>(itf)->value;
  fallback = 0;
  return S_OK;
}

// `n` objects; with `disagree` every other object holds another value.
struct Selection {
  Selection(int n, bool disagree) {
    objects.reserve(static_cast<std::size_t>(n));
    list.Reserve(n);
    for (int i = 0; i < n; ++i) {
      sim::Ref<sim::Object> object = sim::Object::Make("BenchAnnotation");
      // Parsed as (disagree && i % 2) ? 2 : 1, so four objects hold 1, 2, 1, 2 when disagreeing
      // and 1, 1, 1, 1 otherwise.
      object->Add<BenchFacet>(disagree && i % 2 ? 2 : 1);
      list.Append(ZYNBaseUnknown_var(object.get()));
      objects.push_back(object);
    }
  }
  std::vector<sim::Ref<sim::Object>> objects;
  ZYNListValZYNBaseUnknown_var list;
};

void Read(benchmark::State& state, bool disagree) {
  // Built before the timed loop, so creating the objects does not count in the result.
  Selection selection(static_cast<int>(state.range(0)), disagree);
  // A disagreeing selection needs at least two objects to hold both values; the smallest
  // registered size is 10.
  const HRESULT expected = disagree ? ZYNDrwPropertyDiffer : S_OK;
  for (auto _ : state) {
    int out = 0;
    HRESULT status =
        ZYNDrwPropertiesServices::GetPropertyStatusAsInteger(selection.list, IID_ZYNIBenchProperty, &GetValue, out);
    if (status != expected) state.SkipWithError("unexpected status");
    benchmark::DoNotOptimize(out);
  }
  state.SetComplexityN(state.range(0));
  // Counts one item per selected object, so 3 iterations over 100 objects report 300 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StatusAgreeing(benchmark::State& state) { Read(state, false); }
void BM_StatusDisagreeing(benchmark::State& state) { Read(state, true); }

// Runs sizes 10, 100, 1000, 10000 and 100000, and fits the times to a linear cost.
BENCHMARK(BM_StatusAgreeing)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);
BENCHMARK(BM_StatusDisagreeing)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
