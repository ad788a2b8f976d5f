// Cost of the dimension sub-menu over a large selection of radius dimensions
// of one view (the grouping test refuses them at once, so the scan of the
// selection is what grows), and of the callout menu over as many selected
// callouts of a 2D layout, each asked its layout, resulting view, reset
// answer, editability and text-free state.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimCalloutMenu.h"
#include "SimDimensionMenu.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimMenu.h"
#include "SimReset.h"
#include "ZYNCmdContainer.h"
#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNIContextualMenu.h"
#include "ZYNIContextualSubMenu.h"

namespace {

using sim::Object;
using sim::Ref;

void SelectAll(ZYNFrmEditor* editor, const std::vector<Object*>& objects) {
  for (Object* object : objects) {
    ZYNPathElement* path = sim::drafting::PathTo(object).Clone();
    editor->GetCSO()->AddElement(path);
    path->Release();
  }
}

const char* const kDimensionHeaders[] = {
    "ZYNDrwDimSwapToDiaHdr",        "ZYNDrwDimSwapToRadHdr", "ZYNDrwInterruptDimAddHdr",
    "ZYNDrwClippingDimAddHdr",      "ZYNDrwRerootDimHdr",    "ZYNDrwGroupDimHdr",
    "ZYNDrwRegroupDimHdr",          "ZYNDrwUngroupDimHdr",   "ZYNDrwDimCheckSector1Hdr",
    "ZYNDrwDimCheckComputationHdr",
};

// n swappable radius dimensions of one view, all selected; the drawing
// UI-active.
struct Dimensions {
  explicit Dimensions(int n) : drawing(sim::drafting::NewDrawing()) {
    Object* view = sim::drafting::AddView(*sim::drafting::AddSheet(*drawing, "Sheet.1"), "Front view");
    for (int i = 0; i < n; ++i) {
      Ref<Object> d = sim::dims::NewDimension("Radius." + std::to_string(i), 5, view, {});
      sim::dimmenu::Model(*d);
      sim::dimmenu::Services(*d).swap = S_OK;
      dimensions.push_back(d);
    }
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    SelectAll(editor, std::vector<Object*>(dimensions.begin(), dimensions.end()));
    for (const char* name : kDimensionHeaders) sim::menu::RegisterHeader(name);
  }
  Ref<Object> drawing;
  std::vector<Ref<Object>> dimensions;
};

void BM_DimensionSubMenu(benchmark::State& state) {
  {
    Dimensions doc(static_cast<int>(state.range(0)));
    ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(doc.dimensions.front().get()));
    for (auto _ : state) {
      ZYNCmdAccess* root = menu->GetContextualSubMenu();
      benchmark::DoNotOptimize(root);
    }
    state.SetComplexityN(state.range(0));
  }
  sim::Reset();
}
BENCHMARK(BM_DimensionSubMenu)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

class ResetAllowed : public ZYNDftContextualMenuInfosAdapt {
 public:
  HRESULT AllowCalloutResetSizeAndPos() override { return S_OK; }
};

// n callouts of one view of a 2D layout, texts bound, all selected; the
// picked one has a resulting view that allows the reset.
struct Callouts {
  explicit Callouts(int n) : layout(sim::drafting::NewDrawing("Layout", "Layout2DL")) {
    Object* sheet = sim::drafting::AddSheet(*layout, "Sheet.1", false, "Sheet2DL");
    Object* view = sim::drafting::AddView(*sheet, "View.1", ZYNDrwViewFront, "View2DL");
    Object* resulting = sim::drafting::AddView(*sheet, "Result", ZYNDrwViewFront, "View2DL");
    resulting->Add<ResetAllowed>();
    for (int i = 0; i < n; ++i) {
      Ref<Object> callout = Object::Make("AnnCallout");
      callout->Add<sim::drafting::SpecObjectFacet>()->father = view;
      callout->Add<sim::drafting::CalloutFacet>();
      callout->Add<sim::callouts::CalloutPropertiesFacet>();
      callouts.push_back(callout);
    }
    auto* picked = callouts.front()->Get<sim::drafting::CalloutFacet>();
    picked->view = resulting;
    picked->answer = S_OK;
    SelectAll(sim::frame::NewCurrentEditor(), std::vector<Object*>(callouts.begin(), callouts.end()));
    sim::menu::RegisterHeaders({"ZYNDrwCalloutReframeHdr", "ZYN2DLResetSizePosCalloutHdr"});
    sim::menu::RegisterHeader("ZYNDrwCalloutTextFreeCheckHdr", sim::menu::HeaderKind::Check);
  }
  Ref<Object> layout;
  std::vector<Ref<Object>> callouts;
};

void BM_CalloutMenu(benchmark::State& state) {
  {
    Callouts doc(static_cast<int>(state.range(0)));
    ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(doc.callouts.front().get()));
    for (auto _ : state) {
      ZYNCmdContainer* container = nullptr;
      benchmark::DoNotOptimize(menu->GetContextualMenu(container));
      // The editability service journals every question: kept out of the
      // measure, and from growing across iterations.
      state.PauseTiming();
      sim::Journal::Clear();
      state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
  }
  sim::Reset();
}
BENCHMARK(BM_CalloutMenu)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
