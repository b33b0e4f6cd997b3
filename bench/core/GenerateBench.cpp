// The puzzle generator's cost: one filled grid, and one mask of shown cells.
#include <benchmark/benchmark.h>

#include "engine/ElementsU.h"

namespace sudoku {
namespace {

// One grid per iteration; the counter gives the mean number of fill attempts a grid takes.
void BM_Generate(benchmark::State& state) {
  TElements elements(12345);
  std::int64_t attempts = 0;
  for (auto _ : state) {
    const int failed = elements.Generate();
    attempts += elements.GridComplete() ? failed + 1 : TElements::kMaxAttempts;
    benchmark::DoNotOptimize(elements.Grid);
  }
  state.counters["attempts"] =
      benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Generate);

// The mask of a game at the hardest difficulty (54 hidden cells) and at the easiest (18).
void BM_MakeMask(benchmark::State& state) {
  TElements elements(12345);
  const auto hidden = static_cast<int>(state.range(0));
  for (auto _ : state) {
    elements.MakeMask(hidden);
    benchmark::DoNotOptimize(elements.Shown);
  }
}
BENCHMARK(BM_MakeMask)->Arg(54)->Arg(18);

}  // namespace
}  // namespace sudoku
