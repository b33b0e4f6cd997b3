// QQwing's logical solver and generator on this machine, to compare with the ladder's figures in core_bench.
#include <benchmark/benchmark.h>
#include <qqwing.hpp>

#include <array>
#include <cstdlib>
#include <vector>

#include "common/TimedSamples.h"
#include "engine/LogicPuzzle.h"
#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

// The same puzzles as BM_GradeUniquePuzzle/10: same seed, same count.
std::vector<std::array<int, kCellCount>> Difficulty10Puzzles() {
  TElements elements(31337u + 10u);
  std::vector<std::array<int, kCellCount>> puzzles;
  for (int i = 0; i < 400; ++i) {
    MakeUniquePuzzle(elements, 54);
    const SudokuBoard puzzle = PuzzleOf(elements);
    std::array<int, kCellCount> cells{};
    for (int cell = 0; cell < kCellCount; ++cell)
      cells[cell] = puzzle[cell];
    puzzles.push_back(cells);
  }
  return puzzles;
}

// Solving with its history kept, which is what its rating needs.
void BM_QqwingRate(benchmark::State& state) {
  auto puzzles = Difficulty10Puzzles();
  TimedSamples samples;
  std::size_t next = 0;
  for (auto _ : state) {
    samples.Time([&] {
      qqwing::SudokuBoard board;
      board.setRecordHistory(true);
      board.setPuzzle(puzzles[next].data());
      board.solve();
      benchmark::DoNotOptimize(board.getDifficulty());
    });
    next = (next + 1) % puzzles.size();
  }
  samples.Report(state);
}
BENCHMARK(BM_QqwingRate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Its generator at the rating that needs no guess and is hardest (intermediate), as its program does it:
// generate and rate until the rating matches.
void BM_QqwingGenerateIntermediate(benchmark::State& state) {
  std::srand(2026);
  TimedSamples samples;
  for (auto _ : state) {
    samples.Time([&] {
      for (;;) {
        qqwing::SudokuBoard board;
        board.setRecordHistory(true);
        board.generatePuzzle();
        board.solve();
        if (board.getDifficulty() == qqwing::SudokuBoard::INTERMEDIATE) break;
      }
    });
  }
  samples.Report(state);
}
BENCHMARK(BM_QqwingGenerateIntermediate)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace sudoku
