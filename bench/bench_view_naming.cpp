// Cost of keeping view names unique on a sheet of `n` views named "View",
// "View.1" ... "View.n-1": the free name for a proposed "View", the suffix
// correction of a view named "View", and the first free ident among `n`.
#include <benchmark/benchmark.h>

#include <string>

#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimNaming.h"
#include "SimSettings.h"
#include "ZYNDbiCaptureToolbox.h"
#include "ZYNQrlNamingToolbox.h"

namespace {

// Target duplicates a suffix that is already taken: with n = 10 the sheet holds "View" to
// "View.9", and target shows "View" as well. sheet and target are plain pointers obtained through
// drawing, so drawing has to live as long as they are used.
struct Sheet {
  Sheet(int n, bool idents) : drawing(sim::drafting::NewDrawing()) {
    sim::settings::SetInt("DraftingOptions", "ViewNameUnicitySetting", 1);
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    for (int i = 0; i < n; ++i) {
      sim::Object* view = sim::drafting::AddView(*sheet, "v", 9);
      std::string suffix = i == 0 ? "View" : "View." + std::to_string(i);
      // Idents run from 1 to n without a gap, so a search for a free one finds none among the
      // first n. With idents false the views get an empty one.
      std::string ident = idents ? ZYNDbiCaptureToolbox::ConvertToIdent(i + 1).ToUTF8() : "";
      sim::naming::SetViewName(*view, "", ident, suffix, "a3");
    }
    target = sim::drafting::AddView(*sheet, "Target", 1);
    sim::naming::SetViewName(*target, "", "", "View", "a3");
    path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement(drawing.get()));
    path->AddChildElement(sheet);
    path->AddChildElement(target);
  }
  sim::Ref<sim::Object> drawing;
  sim::Object* sheet;
  sim::Object* target;
  sim::Ref<ZYNPathElement> path;
};

void BM_RetrieveCorrectedName(benchmark::State& state) {
  Sheet document(static_cast<int>(state.range(0)), false);
  // Numbers 1 to n-1 are taken, so the first free one is n: "View.10" for 10 views.
  const std::string expected = "View." + std::to_string(state.range(0));
  for (auto _ : state) {
    // The call overwrites its argument, so each pass needs a fresh "View"; a reused one would
    // propose the name already corrected.
    ZYNUnicodeString name("View");
    if (ZYNQrlNamingToolbox::RetrieveCorrectedName(document.path.get(), name) != S_FALSE || name.ToUTF8() != expected)
      state.SkipWithError("unexpected name");
    // Emptying the journal between passes keeps entries from piling up, and the pause keeps that
    // work out of the measured time.
    state.PauseTiming();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_CorrectViewNameSuffix(benchmark::State& state) {
  Sheet document(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    if (ZYNQrlNamingToolbox::CorrectViewName(document.path.get()) != S_FALSE) state.SkipWithError("unexpected answer");
    state.PauseTiming();
    // The correction renames target, so the duplicate suffix is put back; otherwise later passes
    // would start from a name that is already unique.
    sim::naming::SetViewName(*document.target, "", "", "View", "a3");
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_InitializeViewName(benchmark::State& state) {
  Sheet document(static_cast<int>(state.range(0)), true);
  // Gives target the type that the n views were added with, since Sheet creates it with type 1.
  document.target->Get<sim::drafting::ViewFacet>()->viewType = 9;
  for (auto _ : state) {
    if (ZYNQrlNamingToolbox::InitializeViewName(document.path.get()) != S_OK) state.SkipWithError("unexpected answer");
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_RetrieveCorrectedName)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_CorrectViewNameSuffix)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_InitializeViewName)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
