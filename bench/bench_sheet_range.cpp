// Cost of reading a sheet-range text of `n` items (a third of them runs of
// one index, so the largest text stays within the cap, a third with a
// sub-index and a name, the rest plain, all joined by ","; and plain items
// joined by ";") and of writing `n` indexes given in reverse order. Reading
// should grow linearly, writing as n log n.
#include <benchmark/benchmark.h>

#include <string>

#include "ZYNQrlSheetRangeText.h"

namespace {

std::string MixedText(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    const int v = 3 * i + 1;
    if (i) text += ',';
    if (i % 3 == 0)
      text += std::to_string(v) + "-" + std::to_string(v);
    else if (i % 3 == 1)
      text += std::to_string(v) + "#2[S" + std::to_string(i) + "]";
    else
      text += std::to_string(v);
  }
  return text;
}

std::string SemicolonText(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    if (i) text += ';';
    text += std::to_string(i + 1);
  }
  return text;
}

void Read(benchmark::State& state, std::string (*make)(int)) {
  const int n = static_cast<int>(state.range(0));
  const ZYNUnicodeString text(make(n));
  for (auto _ : state) {
    ZYNRawCollint indexes;
    ZYNListValZYNUnicodeString names;
    ZYNRawCollint subs;
    if (FromTextRangeToIndexesList(text, indexes, &names, &subs) != 0 || indexes.Size() != n)
      state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(indexes.Size());
  }
  state.SetComplexityN(n);
}

void ReadMixed(benchmark::State& state) { Read(state, MixedText); }
void ReadSemicolons(benchmark::State& state) { Read(state, SemicolonText); }

void Write(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ZYNRawCollint indexes;
    indexes.Reserve(n);
    // Every other index, so no runs shorten the text.
    for (int i = n; i >= 1; --i) indexes.Append(2 * i);
    state.ResumeTiming();
    ZYNUnicodeString text;
    FromIndexesListToTextRange(indexes, nullptr, nullptr, text);
    if (indexes.Size() != n) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(text.GetLengthInChar());
  }
  state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(ReadMixed)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadSemicolons)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
