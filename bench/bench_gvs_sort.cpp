// Cost of sorting `n` generative view-style names by their display names:
// distinct catalog texts (in the reverse order of the names), and all of one
// text. Both should grow as n log n.
#include <benchmark/benchmark.h>

#include <string>

#include "SimDialog.h"
#include "SimReset.h"
#include "ZYNDbsGVSToolbox.h"

namespace {

ZYNListValZYNUnicodeString DefineStyles(int n, bool oneText) {
  sim::Reset();
  ZYNListValZYNUnicodeString names;
  names.Reserve(n);
  for (int i = 0; i < n; ++i) {
    const std::string name = "Style" + std::to_string(i);
    const std::string text = oneText ? "Same" : "Text" + std::to_string(n - i);
    sim::dialog::DefineMessage("ZYNQrlGVS", name, text);
    names.Append(ZYNUnicodeString(name));
  }
  return names;
}

void Sort(benchmark::State& state, bool oneText) {
  const int n = static_cast<int>(state.range(0));
  const ZYNListValZYNUnicodeString original = DefineStyles(n, oneText);
  for (auto _ : state) {
    state.PauseTiming();
    ZYNListValZYNUnicodeString names = original;
    ZYNListValZYNUnicodeString display;
    state.ResumeTiming();
    if (ZYNDbsGVSToolbox::TranslateAndSortGVS(names, display) != S_OK || display.Size() != n)
      state.SkipWithError("unexpected answer");
  }
  state.SetComplexityN(n);
}

void BM_SortDistinctDisplayNames(benchmark::State& state) { Sort(state, false); }
void BM_SortOneDisplayName(benchmark::State& state) { Sort(state, true); }

BENCHMARK(BM_SortDistinctDisplayNames)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_SortOneDisplayName)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
