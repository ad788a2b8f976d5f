// Cost of a view's contextual sub-menu over a large selection of views of one
// sheet: every view is asked its availability answers and goes into the
// reorder list, whose reorder and sort availability is then read. And of a
// table's sub-menu over as many selected tables sharing a few bills of
// material, which are counted once each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimFrame.h"
#include "SimMenu.h"
#include "SimReset.h"
#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNIContextualSubMenu.h"

namespace {

using sim::Object;
using sim::Ref;

// Answers as a view's library gives them: everything allowed.
class YesAnswers : public ZYNDftContextualMenuInfosAdapt {
 public:
  HRESULT AllowAddViewText() override { return S_OK; }
  HRESULT AllowViewTextAlignment() override { return S_FALSE; }
  HRESULT AllowForcePickMode() override { return S_OK; }
  HRESULT AllowUpgrade() override { return S_OK; }
  HRESULT AllowRefreshOfAttributeDisplay() override { return S_OK; }
  HRESULT AllowCaptureDisplayArea() override { return S_OK; }
  HRESULT AllowEditDisplayArea() override { return S_OK; }
  HRESULT AllowRemoveDisplayArea() override { return S_OK; }
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override {
    replaceable = 1;
    return S_OK;
  }
  HRESULT AllowGenerateRepTemplate() override { return S_OK; }
};

const char* const kHeaders[] = {
    "DrwForcePick",
    "ZYNDrwUpgradeHdr",
    "ZYNDrwRefreshAttrDisplayHdr",
    "ZYNDrwAddViewTextHdr",
    "ZYNDrwReorderObjectHdr",
    "ZYNDrwSortHdr",
    "ZYNDrwRemoveDisplayAreaHdr",
    "ZYNDrwReplaceAllDetailByRevHdr",
    "ZYNDrwCreatePLMTemplatesHdr",
};

// n views of one sheet, all selected, reorderable in one collection of the
// sheet; the drawing UI-active in the drafting workshop.
struct Document {
  explicit Document(int n) : drawing(sim::drafting::NewDrawing()) {
    drawing->Add<sim::dims::UIActivateFacet>();
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    for (int i = 0; i < n; ++i) {
      Object* view = sim::drafting::AddView(*sheet, "View." + std::to_string(i));
      view->Add<YesAnswers>();
      auto* reorderable = view->Add<sim::drafting::ReorderableFacet>();
      reorderable->context = sheet;
      reorderable->contextId = sim::drafting::ContextId(1);
      views.push_back(view);
    }
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    for (Object* view : views) {
      ZYNPathElement* path = sim::drafting::PathTo(view).Clone();
      editor->GetCSO()->AddElement(path);
      path->Release();
    }
    for (const char* name : kHeaders) sim::menu::RegisterHeader(name);
  }
  Ref<Object> drawing;
  Object* sheet = nullptr;
  std::vector<Object*> views;
};

void BM_ViewSubMenu(benchmark::State& state) {
  {
    Document doc(static_cast<int>(state.range(0)));
    ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(doc.views.front()));
    for (auto _ : state) {
      ZYNCmdAccess* root = menu->GetContextualSubMenu();
      benchmark::DoNotOptimize(root);
    }
    state.SetComplexityN(state.range(0));
  }
  sim::Reset();
}
BENCHMARK(BM_ViewSubMenu)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

// n tables of the front view, selected, spread over four bills of material
// (each table's refresh allowed).
struct Tables {
  explicit Tables(int n) : drawing(sim::drafting::NewDrawing()) {
    namespace dr = sim::drafting;
    drawing->Add<sim::dims::UIActivateFacet>();
    Object* sheet = dr::AddSheet(*drawing, "Sheet.1");
    Object* front = dr::AddView(*sheet, "Front view");
    for (int r = 0; r < 4; ++r) {
      Ref<Object> report = dr::NewObject("ReportTable");
      Ref<Object> rep = dr::NewObject("ReportRep");
      rep->Add<dr::ReportRepFacet>();
      report->Add<dr::ReportTableFacet>()->rep = rep.get();
      reports.push_back(report);
      reps.push_back(rep);
    }
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    for (int i = 0; i < n; ++i) {
      Object* table = dr::AddTable(*front, "Table." + std::to_string(i));
      table->Add<YesAnswers>();
      table->Get<dr::TableModelFacet>()->application = reports[static_cast<std::size_t>(i % 4)].get();
      tables.push_back(table);
      ZYNPathElement* path = dr::PathTo(table).Clone();
      editor->GetCSO()->AddElement(path);
      path->Release();
    }
    for (const char* name : {"ZYNDrwEditBOMHdr", "ZYNDbcIsolateFromRefHdr", "ZYNDrwRefreshAttrDisplayHdr"})
      sim::menu::RegisterHeader(name);
  }
  Ref<Object> drawing;
  std::vector<Ref<Object>> reports, reps;
  std::vector<Object*> tables;
};

void BM_TableSubMenu(benchmark::State& state) {
  {
    Tables doc(static_cast<int>(state.range(0)));
    ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(doc.tables.front()));
    for (auto _ : state) {
      ZYNCmdAccess* root = menu->GetContextualSubMenu();
      benchmark::DoNotOptimize(root);
    }
    state.SetComplexityN(state.range(0));
  }
  sim::Reset();
}
BENCHMARK(BM_TableSubMenu)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
