// Cost of refilling the drafting workbench's context bar over many selected
// views: the selection snapshot, the conditions that read every selected
// object (a type that none answers, the view lock, the current sheet) and
// the main bar's whole refill, beside a bare pass that queries each selected
// object once.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "SimAnnotations.h"
#include "SimCtxBar.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimFrame.h"
#include "ZYNAdapterAfrCtxBar.h"
#include "ZYNDictionary.h"
#include "ZYNQrlCtxBarCSOState.h"
#include "ZYNQrlCtxBarConditionIsInCurrentSheet.h"
#include "ZYNQrlCtxBarConditionTypeElem.h"
#include "ZYNQrlCtxBarConditionViewLock.h"

namespace {

// The sketcher's bar, with nothing of its own.
class SketcherBar : public ZYNAdapterAfrCtxBar {};
ZYNBaseUnknown* MakeSketcherBar() { return new SketcherBar(); }

// A drawing whose current sheet holds `n` locked views, all of them
// selected in the current editor. Kept for the process.
struct Selection {
  explicit Selection(int n) {
    drawing = sim::drafting::NewDrawing("Drawing");
    sim::Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    editor = sim::frame::NewCurrentEditor();  // kept: the stand-in lets it go with the next one
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    for (int i = 0; i < n; ++i) {
      sim::Object* view = sim::drafting::AddView(*sheet, "View." + std::to_string(i + 1));
      view->Add<sim::drafting::InheritedViewLockFacet>()->locked = 1;
      ZYNPathElement* path = sim::drafting::PathTo(view).Clone();
      editor->GetCSO()->AddElement(path);
      path->Release();
    }
  }
  // The snapshot the bar builds at each refill.
  ZYNQrlCtxBarCSOState* Snapshot() const {
    auto* snapshot = new ZYNQrlCtxBarCSOState();
    ZYNCSO* cso = editor->GetCSO();
    for (int i = 1; i <= cso->GetSize(); ++i)
      if (auto* path = ZYNSysDynamicCast<ZYNPathElement>(cso->GetElement(i))) snapshot->Append(path);
    return snapshot;
  }
  sim::Ref<sim::Object> drawing;
  sim::Ref<ZYNFrmEditor> editor;
};

Selection& SelectionOf(int n) {
  static auto* selections = new std::map<int, Selection*>();
  Selection*& s = (*selections)[n];
  if (!s) s = new Selection(n);
  sim::frame::SetCurrentEditor(s->editor);
  return *s;
}

void Finish(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BarePass(benchmark::State& state) {
  Selection& selection = SelectionOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ZYNCSO* cso = selection.editor->GetCSO();
    int locked = 0;
    for (int i = 1; i <= cso->GetSize(); ++i) {
      auto* path = ZYNSysDynamicCast<ZYNPathElement>(cso->GetElement(i));
      ZYNIDftInheritedViewLock_var lock((*path)[path->GetSize() - 1]);
      locked += lock ? 1 : 0;
    }
    benchmark::DoNotOptimize(locked);
  }
  Finish(state);
}

void BM_SnapshotBuild(benchmark::State& state) {
  Selection& selection = SelectionOf(static_cast<int>(state.range(0)));
  for (auto _ : state) selection.Snapshot()->Release();
  Finish(state);
}

template <class Condition>
void Evaluate(benchmark::State& state, Condition& condition, unsigned char expected) {
  Selection& selection = SelectionOf(static_cast<int>(state.range(0)));
  ZYNQrlCtxBarCSOState* snapshot = selection.Snapshot();
  for (auto _ : state)
    if (condition.Evaluate(*snapshot) != expected) state.SkipWithError("unexpected answer");
  snapshot->Release();
  Finish(state);
}

void BM_TypeNoneMatching(benchmark::State& state) {
  ZYNQrlCtxBarConditionTypeElem condition("ZYNIDrawing");
  Evaluate(state, condition, 0);
}

void BM_ViewLock(benchmark::State& state) {
  ZYNQrlCtxBarConditionViewLock condition;
  Evaluate(state, condition, 1);
}

void BM_InCurrentSheet(benchmark::State& state) {
  ZYNQrlCtxBarConditionIsInCurrentSheet condition;
  Evaluate(state, condition, 1);
}

void BM_MainBarFill(benchmark::State& state) {
  static const bool registered =
      ZYNFillDictionary("CS0WKS_AfrCtxBar", IID_ZYNIAfrCtxBar, &MakeSketcherBar, nullptr) >= 0;
  benchmark::DoNotOptimize(registered);
  SelectionOf(static_cast<int>(state.range(0)));
  ZYNBaseUnknown_var object;
  object.Attach(ZYNObject("Drw_AfrCtxBar"));
  ZYNIAfrCtxBar_var bar(object.get());
  for (auto _ : state)
    if (bar->FillCtxBar("MainViewer_CtxId") != S_OK) state.SkipWithError("not filled");
  if (!sim::ctxbar::Items().empty()) state.SkipWithError("items placed");
  Finish(state);
}

BENCHMARK(BM_BarePass)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_SnapshotBuild)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_TypeNoneMatching)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_ViewLock)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_InCurrentSheet)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_MainBarFill)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
