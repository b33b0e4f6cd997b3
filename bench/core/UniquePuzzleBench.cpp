// The cost of a new puzzle with exactly one solution at each difficulty: mean, 99th percentile, solver calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

// One puzzle per iteration. Besides the mean time, the counters give the 99th percentile of one puzzle's
// time in milliseconds and the mean number of solver calls, grids and visiting orders per puzzle.
void BM_UniquePuzzle(benchmark::State& state) {
  const auto difficulty = static_cast<int>(state.range(0));
  const int hiddenCount = 4 * difficulty + 14;
  TElements elements(20090304u + static_cast<std::uint32_t>(difficulty));
  std::vector<double> milliseconds;
  milliseconds.reserve(1 << 16);
  std::int64_t solverCalls = 0;
  std::int64_t grids = 0;
  std::int64_t orders = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const UniquePuzzleReport report = MakeUniquePuzzle(elements, hiddenCount);
    const auto stop = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(elements.Shown);
    if (milliseconds.size() < milliseconds.capacity())
      milliseconds.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    solverCalls += report.SolverCalls;
    grids += report.Grids;
    orders += report.Orders;
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  const std::size_t p99 = milliseconds.empty() ? 0 : (milliseconds.size() * 99 - 1) / 100;
  state.counters["p99_ms"] = milliseconds.empty() ? 0.0 : milliseconds[p99];
  state.counters["solver_calls"] =
      benchmark::Counter(static_cast<double>(solverCalls), benchmark::Counter::kAvgIterations);
  state.counters["grids"] =
      benchmark::Counter(static_cast<double>(grids), benchmark::Counter::kAvgIterations);
  state.counters["orders"] =
      benchmark::Counter(static_cast<double>(orders), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UniquePuzzle)->DenseRange(1, 10)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace sudoku
