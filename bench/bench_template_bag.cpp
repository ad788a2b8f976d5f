// Cost of the frame and title-block template cache per request: `n`
// representation keys opened, then each asked again from the cache; and a
// library class of `n` title-block templates introspected twice (the first
// walk opens every item, the second answers them from the cache). The time
// per request should stay constant as n grows, with one open per key.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimTemplates.h"
#include "ZYNDbcTemplateRepresentationBag.h"

namespace {

std::vector<ZYNUnicodeString> Keys(int n) {
  sim::Reset();
  std::vector<ZYNUnicodeString> keys;
  keys.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string key = "Tpl/Rep" + std::to_string(i);
    sim::templates::AddRepresentation(key);
    keys.emplace_back(key);
  }
  return keys;
}

void BM_OpenThenAskAgain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<ZYNUnicodeString> keys = Keys(n);
  for (auto _ : state) {
    ZYNDbcTemplateRepresentationBag bag;
    const int opensBefore = sim::templates::Opens();
    for (auto& key : keys)
      if (!bag.GetDifRepRef(key)) state.SkipWithError("no template");
    for (auto& key : keys)
      if (!bag.GetDifRepRef(key)) state.SkipWithError("no cached template");
    if (sim::templates::Opens() - opensBefore != n) state.SkipWithError("not one open per key");
    state.PauseTiming();
    bag.Empty();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
  state.SetComplexityN(n);
}

// Only the requests answered from the cache, over a bag holding `n` keys.
void BM_AskCached(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<ZYNUnicodeString> keys = Keys(n);
  ZYNDbcTemplateRepresentationBag bag;
  for (auto& key : keys) bag.GetDifRepRef(key);
  const int opens = sim::templates::Opens();
  for (auto _ : state)
    for (auto& key : keys)
      if (!bag.GetDifRepRef(key)) state.SkipWithError("no cached template");
  if (sim::templates::Opens() != opens) state.SkipWithError("opened again");
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
}

void BM_IntrospectClassTwice(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  sim::Reset();
  std::vector<sim::templates::Item> items;
  items.reserve(static_cast<std::size_t>(n));
  // Only the last item fits: every walk goes through the whole class.
  for (int i = 0; i < n; ++i)
    items.push_back({"item" + std::to_string(i), sim::templates::TemplateKind::TitleBlock,
                     i + 1 == n ? "TB_A1_Landscape" : "TB_A3_Portrait"});
  sim::templates::AddLibraryClass("Lib/Formats", items);
  ZYNUnicodeString key("Lib/Formats"), context("TitleBlock");
  for (auto _ : state) {
    ZYNDbcTemplateRepresentationBag bag;
    const int opensBefore = sim::templates::Opens();
    for (int pass = 0; pass < 2; ++pass)
      if (!bag.GetDifRepRef(key, context, ZYNUnicodeString("A1"), ZYNUnicodeString("Landscape")))
        state.SkipWithError("no template");
    if (sim::templates::Opens() - opensBefore != n) state.SkipWithError("not one open per item");
    state.PauseTiming();
    bag.Empty();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
  state.SetComplexityN(n);
}

BENCHMARK(BM_OpenThenAskAgain)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AskCached)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntrospectClassTwice)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
