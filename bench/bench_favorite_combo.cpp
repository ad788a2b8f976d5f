// The idle fill of a favourite combo of 10 to 10,000 lines, every tenth a
// saved favourite, then a star change on the last line. The cost should grow
// linearly with the lines.
#include <benchmark/benchmark.h>

#include <string>

#include "SimApplication.h"
#include "SimObject.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimStyledWidgets.h"
#include "ZYNQrlVIDFavoriteCombo.h"
#include "ZYNQrlVIDFavoriteComboData.h"
#include "ZYNQrlVIDFavoriteComboLine.h"

namespace {

// Used both for the saved favourites and for the items' line names, so favourite and line match by
// the same text: i = 10 gives "View.10" on both sides.
std::string NameOf(int i) { return "View." + std::to_string(i); }

// Keys are numbered from 1 without gaps, and the count is written last. With 25 lines, i takes 0,
// 10 and 20, so Favorites.1 to Favorites.3 name View.0, View.10 and View.20, and Number is 3.
void SaveEveryTenth(int lines) {
  ZYNSysPreferenceRepository& r = sim::settings::Preferences("BenchFavs");
  int saved = 0;
  for (int i = 0; i < lines; i += 10)
    r.WritePreference(("Bench.Favorites." + std::to_string(++saved)).c_str(), ZYNString(NameOf(i)));
  r.WritePreference("Bench.Number", &saved, 1);
}

void BM_FavoriteComboFillAndStar(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::vector<ZYNBaseUnknown_var> items;
  for (int i = 0; i < lines; ++i) {
    auto* data = new ZYNQrlVIDFavoriteComboData();
    data->SetLineName(NameOf(i));
    data->SetLabel(ZYNUnicodeString(NameOf(i)));
    items.emplace_back(static_cast<ZYNBaseUnknown*>(data));
    data->Release();
  }
  sim::Reset();
  SaveEveryTenth(lines);
  for (auto _ : state) {
    auto combo = sim::Ref<ZYNQrlVIDFavoriteCombo>::Adopt(new ZYNQrlVIDFavoriteCombo());
    combo->SetPreferenceFile("BenchFavs");
    combo->SetPreferenceKey("Bench");
    for (const ZYNBaseUnknown_var& item : items) combo->Append(item);
    combo->SetEnableFlag(1);
    // Runs the deferred fill now; it has to come before GetLine, which needs the last line to
    // exist.
    sim::application::RunIdle();
    auto* last = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboLine>(combo->GetLine(combo->GetLineCount() - 1));
    sim::widgets::Press(last->FindChild("FavoriteButton"));
    benchmark::DoNotOptimize(combo->GetLineCount());
    // The star press may change the saved favourites, so the combo is dropped and the preferences
    // are rewritten off the clock. Each iteration then starts from the same state.
    state.PauseTiming();
    combo = sim::Ref<ZYNQrlVIDFavoriteCombo>();
    sim::Reset();
    SaveEveryTenth(lines);
    state.ResumeTiming();
  }
  state.SetComplexityN(lines);
}
BENCHMARK(BM_FavoriteComboFillAndStar)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
