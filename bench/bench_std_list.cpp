// Cost of the standard list over `n` named standards, a third of them listed
// twice (the same name in a second folder), and of the sorted sheet styles
// of a document holding `n` styles in reverse order. Both should grow as
// n log n at most.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimNamedStandards.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "ZYNDrwStdAndSheetStyleUtility.h"

namespace {

void StandardList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  sim::Reset();
  const int distinct = n - n / 3;
  for (int i = 0; i < distinct; ++i) sim::standards::AddNamedStandard({"Std" + std::to_string(i), false, "", {}, 0});
  for (int i = 0; i < n / 3; ++i) sim::standards::AddNamedStandard({"Std" + std::to_string(i), false, "", {}, 1});
  const std::string current = "Std" + std::to_string(distinct - 1);
  sim::settings::SetText("BenchStd", "standard", current);
  ZYNDrwStdAndSheetStyleUtility utility;
  for (auto _ : state) {
    ZYNListValZYNDrwStdItem list;
    int index = 0;
    unsigned char listed = 0;
    if (utility.GetStandardList(list, &sim::settings::Repository("BenchStd"), ZYNString("standard"), index, 0, 0, 1,
                                listed) != S_OK ||
        list.Size() != distinct || index < 1 || list[index].GetName().ToUTF8() != current)
      state.SkipWithError("unexpected answer");
  }
  state.SetComplexityN(n);
  sim::Reset();
}

void SortedSheetStyles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  sim::Reset();
  sim::Ref<sim::Object> document = sim::Object::Make("DrwDocument");
  std::vector<sim::standards::SheetStyle> styles(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) styles[static_cast<std::size_t>(i)].name = "Style" + std::to_string(n - i);
  sim::standards::SheetStylesOf(*document).styles = styles;
  ZYNIDftStandardManager_var noManager;
  ZYNDrwStdAndSheetStyleUtility utility(ZYNBaseUnknown_var(document.get()), noManager);
  ZYNDrwStdItem item;
  for (auto _ : state) {
    ZYNDrwStdSheetStyle* sorted = nullptr;
    int count = 0;
    if (utility.GetSortedSheetStyleList(item, sorted, count, 1) != S_OK || count != n)
      state.SkipWithError("unexpected answer");
    delete[] sorted;
  }
  state.SetComplexityN(n);
  document = nullptr;
  sim::Reset();
}

}  // namespace

BENCHMARK(StandardList)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(SortedSheetStyles)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_MAIN();
