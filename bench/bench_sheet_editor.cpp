// Cost of the sheet property page over many selected sheets of one drawing:
// reading them into the page (the dialog's extraction and value read), and
// committing a new scale or a new common name (locks, checks and writes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimDrafting.h"
#include "SimFormats.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimSettings.h"
#include "SimSheetProperties.h"
#include "SimTolerances.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDlgEditor.h"
#include "ZYNDrwEditorSheet.h"
#include "ZYNEditPropertiesDialog.h"

namespace {
using namespace sim::drafting;

// One drawing of `n` sheets sharing one format source, all selected.
struct Drawing {
  explicit Drawing(int n) {
    // The page reaches the editor only through the editor manager; naming
    // the editor's class keeps the library, and so its registration, linked.
    benchmark::DoNotOptimize(ZYNDrwEditorSheet::MetaObject());
    if (!ZYNFrmEditor::GetCurrentEditor()) sim::frame::NewCurrentEditor();
    SetTolerance(6, 1e-3);
    SetTolerance(7, 1e3);
    sim::settings::SetInt("DraftingOptions", "SheetNameUnicitySetting", 1);
    drawing = NewDrawing("Drawing");
    a4 = MakeFormat("A4", 210, 297, 1);
    a3 = MakeFormat("A3", 297, 420, 1);
    source = MakeFormatSource({a4, a3});
    selection.Reserve(n);
    for (int i = 0; i < n; ++i) {
      sim::Object* sheet = AddSheet(*drawing, "Sheet." + std::to_string(i + 1));
      AddSheetProperties(*sheet, a4.get(), source.get());
      ZYNPathElement* path = PathTo(sheet).Clone();
      selection.Append(ZYNBaseUnknown_var(path));
      path->Release();
    }
    dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  }
  bool Open() { return dialog->Open({"ZYNDrwEditorSheet"}, selection) == 1 && dialog->GetTabPage(1); }
  template <class T>
  T* Control(const char* name) {
    return dynamic_cast<T*>(dialog->GetTabPage(1)->FindChild(name));
  }

  sim::Ref<sim::Object> drawing, a4, a3, source;
  ZYNListValZYNBaseUnknown_var selection;
  sim::Ref<ZYNEditPropertiesDialog> dialog;
};

void Finish(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadSheets(benchmark::State& state) {
  Drawing d(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!d.Open()) {
      state.SkipWithError("no sheet page");
      break;
    }
    state.PauseTiming();
    d.dialog->Cancel();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  Finish(state);
}

void BM_CommitScale(benchmark::State& state) {
  Drawing d(static_cast<int>(state.range(0)));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!d.Open()) {
      state.SkipWithError("no sheet page");
      break;
    }
    // A new scale each round, so that every sheet is written.
    const std::string scale = "1:" + std::to_string(2 + round++ % 8);
    if (!sim::dialog::TypeFraction(d.Control<ZYNDfuDlgFractionalEditors>("globalScaleEditor"),
                                   ZYNUnicodeString(scale.c_str()))) {
      state.SkipWithError("scale refused");
      break;
    }
    state.ResumeTiming();
    d.dialog->OK();
    state.PauseTiming();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  Finish(state);
}

void BM_CommitName(benchmark::State& state) {
  Drawing d(static_cast<int>(state.range(0)));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!d.Open()) {
      state.SkipWithError("no sheet page");
      break;
    }
    // Every sheet gets the same new name, corrected against its siblings.
    const std::string name = "Name" + std::to_string(round++);
    if (!sim::dialog::TypeText(d.Control<ZYNDlgEditor>("NameEditor"), ZYNUnicodeString(name.c_str()))) {
      state.SkipWithError("name refused");
      break;
    }
    state.ResumeTiming();
    d.dialog->OK();
    state.PauseTiming();
    sim::Journal::Clear();
    state.ResumeTiming();
  }
  Finish(state);
}

BENCHMARK(BM_ReadSheets)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(BM_CommitScale)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(BM_CommitName)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
