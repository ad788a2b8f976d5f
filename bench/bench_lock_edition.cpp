// Cost of the lock of edition of a table's cells: reading and setting it
// over ranges of 100 to 100,000 cells grows with the number of cells.
#include <benchmark/benchmark.h>

#include <climits>

#include "SimDrafting.h"
#include "SimTableLock.h"
#include "ZYNIAnnLockAccess.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwText.h"
#include "ZYNIQrlLockEdition.h"

namespace {

// A table of `cells` cells, 100 a row, every one designated and unlocked,
// with no limit on the cells that may be visited.
struct Table {
  explicit Table(int cells) : drawing(sim::drafting::NewDrawing()) {
    sim::Object* view = sim::drafting::AddView(*sim::drafting::AddSheet(*drawing, "Sheet.1"), "Front");
    table = sim::drafting::AddLockableTable(*view, "Table", cells / 100, 100);
    sim::drafting::SetCellsMaxNumberToLoop(INT_MAX);
    lock = static_cast<ZYNBaseUnknown*>(table);
  }
  sim::Ref<sim::Object> drawing;
  sim::Object* table = nullptr;
  ZYNIQrlLockEdition_var lock;
};

void BM_IsEditionLocked(benchmark::State& state) {
  Table document(static_cast<int>(state.range(0)));
  if (!document.lock) {
    state.SkipWithError("the table has no lock of edition");
    return;
  }
  for (auto _ : state) {
    ZYNBoolean locked = 1;
    if (document.lock->IsEditionLocked(locked) != S_OK || locked) state.SkipWithError("unexpected answer");
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every pass flips every cell.
void BM_SetEditionLocked(benchmark::State& state) {
  Table document(static_cast<int>(state.range(0)));
  if (!document.lock) {
    state.SkipWithError("the table has no lock of edition");
    return;
  }
  ZYNBoolean value = 1;
  for (auto _ : state) {
    if (document.lock->SetEditionLocked(value) != S_OK) state.SkipWithError("unexpected answer");
    value = value ? 0 : 1;
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The stand-in's own part of a read: each cell's text and lock, asked of
// the table directly; what the lock of edition adds per cell is the rest.
void BM_StandInCellReads(benchmark::State& state) {
  Table document(static_cast<int>(state.range(0)));
  ZYNIDrwTable_var table(static_cast<ZYNBaseUnknown*>(document.table));
  int rows = 0, columns = 0;
  table->GetNbOfRows(rows);
  table->GetNbOfColumns(columns);
  for (auto _ : state) {
    int locked = 0;
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) {
        void* text = nullptr;
        table->GetCellObject(r, c, ZYNIDrwText::ClassId(), &text);
        ZYNIDrwText_var held;
        held.Attach(static_cast<ZYNIDrwText*>(text));
        ZYNIAnnLockAccess_var lock(held.get());
        ZYNBoolean value = 0;
        if (lock) lock->IsEditionLocked(value);
        locked += value;
      }
    benchmark::DoNotOptimize(locked);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_StandInCellReads)->Arg(100)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_IsEditionLocked)->Arg(100)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_SetEditionLocked)->Arg(100)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
