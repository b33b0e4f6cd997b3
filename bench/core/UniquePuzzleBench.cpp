// The cost of a new puzzle with exactly one solution at each difficulty: mean, 99th percentile, solver calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

// The 99th percentile of the samples, sorted in place; 0 without samples.
double Percentile99(std::vector<double>& samples) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  return samples[(samples.size() * 99 - 1) / 100];
}

// One puzzle per iteration. Besides the mean time, the counters give the 99th percentile of one puzzle's
// time in milliseconds, on the wall clock and in processor time (which leaves out the time other programs
// on a busy machine take), and the mean number of solver calls, grids and visiting orders per puzzle.
void BM_UniquePuzzle(benchmark::State& state) {
  const auto difficulty = static_cast<int>(state.range(0));
  const int hiddenCount = 4 * difficulty + 14;
  TElements elements(20090304u + static_cast<std::uint32_t>(difficulty));
  std::vector<double> milliseconds;
  std::vector<double> cpuMilliseconds;
  milliseconds.reserve(1 << 16);
  cpuMilliseconds.reserve(1 << 16);
  std::int64_t solverCalls = 0;
  std::int64_t grids = 0;
  std::int64_t orders = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const UniquePuzzleReport report = MakeUniquePuzzle(elements, hiddenCount);
    const std::clock_t cpuStop = std::clock();
    const auto stop = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(elements.Shown);
    if (milliseconds.size() < milliseconds.capacity()) {
      milliseconds.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
      cpuMilliseconds.push_back(1000.0 * static_cast<double>(cpuStop - cpuStart) / CLOCKS_PER_SEC);
    }
    solverCalls += report.SolverCalls;
    grids += report.Grids;
    orders += report.Orders;
  }
  state.counters["p99_ms"] = Percentile99(milliseconds);
  state.counters["p99_cpu_ms"] = Percentile99(cpuMilliseconds);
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
