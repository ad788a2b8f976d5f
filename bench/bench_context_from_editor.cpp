// Finding the 3D context of a new object in the current editor, as the
// editor grows: edited contents that are a set of n components whose last
// member is the one that answers, and a selected path of n elements whose
// root is the one that answers. Both searches should grow linearly.
#include <benchmark/benchmark.h>

#include <vector>

#include "SimFrame.h"
#include "SimKnowledge.h"
#include "SimPLMContext.h"
#include "ZYN3DMasterContextCreationTabPage.h"
#include "ZYNICkeObject.h"

namespace {

std::vector<sim::Ref<sim::Object>> Elements(int n) {
  std::vector<sim::Ref<sim::Object>> elements;
  elements.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) elements.push_back(sim::Object::Make("Element"));
  return elements;
}

void Search(benchmark::State& state) {
  const ZYNListValZYNUnicodeString types{ZYNUnicodeString("DIFAnnotationSet")};
  for (auto _ : state) {
    ZYNBaseUnknown_var found;
    ZYN3DMasterContextCreationTabPage::GetContextFromCurrentEditor(IID_ZYNICkeObject, types, 1, found);
    if (!found) state.SkipWithError("no context found");
    benchmark::DoNotOptimize(found.get());
  }
  state.SetComplexityN(state.range(0));
}

void BM_ContextFromEditedSet(benchmark::State& state) {
  std::vector<sim::Ref<sim::Object>> members = Elements(static_cast<int>(state.range(0)));
  sim::knowledge::Knowledge(*members.back());
  std::vector<ZYNBaseUnknown*> raw(members.begin(), members.end());
  sim::Ref<sim::Object> set = sim::plm::NewComponentsSet(raw);
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  editor->SetEditedContents(set.get());
  Search(state);
  sim::frame::SetCurrentEditor(nullptr);
}
BENCHMARK(BM_ContextFromEditedSet)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_ContextFromSelectedPath(benchmark::State& state) {
  std::vector<sim::Ref<sim::Object>> elements = Elements(static_cast<int>(state.range(0)));
  sim::knowledge::Knowledge(*elements.front());
  sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
  for (const sim::Ref<sim::Object>& e : elements) path->AddChildElement(e.get());
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  editor->GetCSO()->AddElement(path.get());
  Search(state);
  sim::frame::SetCurrentEditor(nullptr);
}
BENCHMARK(BM_ContextFromSelectedPath)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
