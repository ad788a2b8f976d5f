// Cost of filling the value-format panel from many selected dimensions:
// some groups agree throughout (reference, dual mode, angle, description),
// others differ only at the last dimension (orientation, offset, precision,
// fake number), and one object in ten is not a dimension. Beside it, a bare
// pass that queries each object once per interface the panel reads.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimDimensionPanels.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimStandard.h"
#include "SimTolerances.h"
#include "SimWorkingContext.h"
#include "ZYNDrwDimFrameValueFormat.h"
#include "ZYNIAnnDimensionValueEditor.h"
#include "ZYNICst.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwDimValueComponent.h"
#include "ZYNIQrlExtendedDimProperties.h"

namespace {
using sim::Object;
using sim::Ref;

// A drawing whose view's standard offers four numerical displays, a built
// panel, and `n` selected dimensions with n / 10 other objects among them.
struct Selection {
  explicit Selection(int n) {
    ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
    if (!editor) editor = sim::frame::NewCurrentEditor();
    sim::drafting::SetTolerance(0, 1e6);
    sim::drafting::SetTolerance(1, 1e-3);
    drawing = sim::drafting::NewDrawing();
    Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    Object* view = sim::drafting::AddView(*sheet, "Front view");
    view->Add<sim::drafting::DibViewFacet>();
    sim::standard::SetStandard(*view, standard.get());
    sim::standard::StandardOf(*standard).annotationStandard = annotation.get();
    drawing->Add<sim::drafting::ContextManagerFacet>()->view = view;
    editor->GetUIActiveObject() = ZYNPathElement(drawing.get());
    auto* older = annotation->Get<sim::standard::AnnotationStandardFacet>();
    for (auto [name, unit, factors] : {std::tuple{"MM", 1, 1}, {"FTIN", 2, 2}, {"DMS", 4, 3}, {"DEG", 4, 1}}) {
      older->sections["NUMERICAL_DISPLAY"].entries.push_back({name, unit >= 3 ? 2 : 1});
      older->AddNumericalDisplay(name, unit, 1.0, std::vector<double>(static_cast<std::size_t>(factors), 1.0));
    }

    objects.reserve(static_cast<std::size_t>(n + n / 10));
    list.Reserve(n + n / 10);
    for (int i = 0; i < n; ++i) {
      const bool last = i == n - 1;
      Ref<Object> d = sim::dims::NewPanelDimension("Dim." + std::to_string(i + 1), ZYNDrwDimDistance, "MM");
      sim::dims::Panel p = sim::dims::MakePanel(*d);
      p.value->reference = 1;
      p.value->orientation = last ? 2 : 0;
      p.value->angle = 30;
      p.value->across = last ? 5 : 4;
      p.value->dualMode = 1;
      sim::dims::AddDualPart(*d, "MM");
      p.mainFormat->precision = last ? 0.1 : 0.01;
      p.editor->mode = 1;
      p.editor->valueMain = last ? 6 : 5;
      list.Append(ZYNBaseUnknown_var(d.get()));
      objects.push_back(d);
      if (i % 10 == 9) {
        Ref<Object> text = Object::Make("DrwText");
        list.Append(ZYNBaseUnknown_var(text.get()));
        objects.push_back(text);
      }
    }
    frame = new ZYNDrwDimFrameValueFormat(page.get(), "ValueFormat", 0);
    frame->Build();
  }

  Ref<Object> standard = sim::standard::NewStandard();
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
  Ref<Object> drawing;
  std::vector<Ref<Object>> objects;
  ZYNListValZYNBaseUnknown_var list;
  Ref<ZYNDlgFrame> page = Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
  ZYNDrwDimFrameValueFormat* frame = nullptr;  // kept by the page
};

void BM_InitializeValueFormat(benchmark::State& state) {
  Selection selection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ZYNListValZYNBaseUnknown_var list = selection.list;
    selection.frame->Initialize(list);
    if (list.Size() != state.range(0)) state.SkipWithError("non-dimensions kept");
    benchmark::DoNotOptimize(list);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same list copied and each object asked once for every interface the
// panel reads, and for its value's main part and format.
void BM_BareQueries(benchmark::State& state) {
  Selection selection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ZYNListValZYNBaseUnknown_var list = selection.list;
    int answers = 0;
    for (const ZYNBaseUnknown_var& object : list) {
      ZYNIDrwDimDimension_var dimension(object.get());
      if (!dimension) continue;
      ZYNBaseUnknown_var value, part, format;
      dimension->GetValue(value);
      if (ZYNIDrwDimValue_var v(value.get()); v) v->GetMainComponent(part);
      if (ZYNIDrwDimValueComponent_var c(part.get()); c) c->GetNumericalFormat(format, 1);
      answers += ZYNIDrwDimNumericalFormat_var(format.get()) ? 1 : 0;
      answers += ZYNIDftDimCumulate_var(object.get()) ? 1 : 0;
      answers += ZYNIDrwAnnotation_var(object.get()) ? 1 : 0;
      answers += ZYNIDrwDimDimensionMdl_var(object.get()) ? 1 : 0;
      answers += ZYNICst_var(object.get()) ? 1 : 0;
      answers += ZYNIAnnDimensionValueEditor_var(object.get()) ? 1 : 0;
      answers += ZYNIQrlExtendedDimProperties_var(object.get()) ? 1 : 0;
    }
    benchmark::DoNotOptimize(answers);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_InitializeValueFormat)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(BM_BareQueries)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
