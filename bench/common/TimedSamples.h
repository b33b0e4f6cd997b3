// Per-call times of a benchmark, on the wall clock and in processor time, for percentile counters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace sudoku {

class TimedSamples {
 public:
  TimedSamples() {
    wall_.reserve(1 << 16);
    cpu_.reserve(1 << 16);
  }

  // Runs `call` once and keeps its times (the first 65536 calls).
  template <typename Call>
  void Time(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    call();
    const std::clock_t cpuStop = std::clock();
    const auto stop = std::chrono::steady_clock::now();
    if (wall_.size() == wall_.capacity()) return;
    wall_.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    cpu_.push_back(1000.0 * static_cast<double>(cpuStop - cpuStart) / CLOCKS_PER_SEC);
  }

  // p99_ms and p99_cpu_ms: the 99th percentile of one call, in milliseconds; processor time leaves out what
  // other programs on a busy machine take.
  void Report(benchmark::State& state) {
    state.counters["p99_ms"] = Percentile99(wall_);
    state.counters["p99_cpu_ms"] = Percentile99(cpu_);
  }

 private:
  static double Percentile99(std::vector<double>& samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    return samples[(samples.size() * 99 - 1) / 100];
  }

  std::vector<double> wall_;
  std::vector<double> cpu_;
};

}  // namespace sudoku
