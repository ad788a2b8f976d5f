// Cost of the view tools that grow with the document: the names of the
// working supports a 2D-layout view may use, and whether the view texts of
// a sheet's views may be aligned.
#include <benchmark/benchmark.h>

#include <vector>

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimDraftingViewFeatures.h"
#include "SimReset.h"
#include "SimViewGeometry.h"
#include "SimWorkingSupports.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNQrlViewTools.h"

namespace {

namespace sk = sim::sketcher;

// A 2D-layout view on XY and its part with `n` working supports: a third
// are 3D grids with two planes parallel to XY, the others standalone
// supports on XY. Every one of them is offered.
struct Part {
  explicit Part(int n) : drawing(sim::drafting::NewDrawing("Layout", "Layout2DL")), part(sk::NewPart()) {
    sim::Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1", false, "Sheet2DL");
    sim::Object* view = sim::drafting::AddView(*sheet, "View.1", ZYNDrwViewFront, "View2DL");
    view->Add<sim::drafting::BansenOwnerFacet>()->plane = sk::PlaneXY();
    const ZYNMathPlane raised(ZYNMathPoint(0, 0, 5), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
    for (int i = 0; i < n; ++i) {
      std::string name = "Support." + std::to_string(i);
      if (i % 3 == 0)
        sk::AddSupport(*part, sk::New3DGrid(name, {sk::PlaneXY(), sk::PlaneYZ(), raised}));
      else
        sk::AddSupport(*part, sk::NewWorkingSupport(name, sk::PlaneXY()));
    }
    path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement(part.get()));
    path->AddChildElement(view);
    paths.Append(ZYNBaseUnknown_var(path.get()));
  }
  sim::Ref<sim::Object> drawing;
  sim::Ref<sim::Object> part;
  sim::Ref<ZYNPathElement> path;
  ZYNListValZYNBaseUnknown_var paths;
};

void BM_NamesOfWorkingSupports(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Part document(n);
  for (auto _ : state) {
    ZYNListValZYNUnicodeString names;
    ZYNListValZYNBaseUnknown_var objects;
    ZYNListValZYNString icons;
    if (ZYNQrlViewTools::GetNamesOfWOS(document.paths, names, objects, icons) != S_OK || names.Size() != n)
      state.SkipWithError("unexpected names");
    benchmark::DoNotOptimize(names);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A sheet of `n` unlocked views without view texts: the alignment rule
// walks them all.
struct Sheet {
  explicit Sheet(int n) : drawing(sim::drafting::NewDrawing()) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    for (int i = 0; i < n; ++i) {
      sim::Object* view = sim::drafting::AddView(*sheet, "View." + std::to_string(i));
      view->Add<sim::drafting::DrwLockFacet>();
      sim::drafting::AllowViewText(*view);
    }
  }
  sim::Ref<sim::Object> drawing;
  sim::Object* sheet;
};

void BM_ViewTextAlignmentOfASheet(benchmark::State& state) {
  Sheet document(static_cast<int>(state.range(0)));
  ZYNIDftContextualMenuInfos_var infos = static_cast<ZYNBaseUnknown*>(document.sheet);
  if (!infos) {
    state.SkipWithError("the sheet has no availability answers");
    return;
  }
  for (auto _ : state) {
    if (infos->AllowViewTextAlignment() != S_FALSE) state.SkipWithError("unexpected answer");
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_NamesOfWorkingSupports)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(BM_ViewTextAlignmentOfASheet)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
