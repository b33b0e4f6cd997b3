// The ladder's speed: grading a puzzle, the next step on a half-solved board, making a puzzle that logic
// alone solves; and the share of generated puzzles that need each technique.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/TimedSamples.h"
#include "engine/Ladder.h"
#include "engine/LogicPuzzle.h"
#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

constexpr int kSamplePuzzles = 400;

int HiddenCount(int difficulty) {
  return 4 * difficulty + 14;
}

// Puzzles with one solution as the game makes them, fixed by the seed.
std::vector<SudokuBoard> UniquePuzzles(int difficulty, int count) {
  TElements elements(31337u + static_cast<std::uint32_t>(difficulty));
  std::vector<SudokuBoard> puzzles;
  for (int i = 0; i < count; ++i) {
    MakeUniquePuzzle(elements, HiddenCount(difficulty));
    puzzles.push_back(PuzzleOf(elements));
  }
  return puzzles;
}

// One puzzle per iteration, taken in turn from a fixed set.
void BM_GradeUniquePuzzle(benchmark::State& state) {
  const auto puzzles = UniquePuzzles(static_cast<int>(state.range(0)), kSamplePuzzles);
  TimedSamples samples;
  std::size_t next = 0;
  for (auto _ : state) {
    samples.Time([&] { benchmark::DoNotOptimize(GradePuzzle(puzzles[next])); });
    next = (next + 1) % puzzles.size();
  }
  samples.Report(state);
}
BENCHMARK(BM_GradeUniquePuzzle)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Boards of difficulty-10 puzzles with half their empty cells filled by the ladder.
std::vector<CandidateBoard> HalfSolvedBoards() {
  std::vector<CandidateBoard> boards;
  for (const SudokuBoard& puzzle : UniquePuzzles(10, kSamplePuzzles)) {
    CandidateBoard board;
    board.Load(puzzle);
    const int target = board.EmptyCount() / 2;
    while (board.EmptyCount() > target) {
      const auto step = NextStep(board);
      if (!step) break;
      ApplyStep(board, *step);
    }
    if (!board.Solved()) boards.push_back(board);
  }
  return boards;
}

void BM_NextStepHalfSolved(benchmark::State& state) {
  const auto boards = HalfSolvedBoards();
  TimedSamples samples;
  std::size_t next = 0;
  for (auto _ : state) {
    samples.Time([&] { benchmark::DoNotOptimize(NextStep(boards[next])); });
    next = (next + 1) % boards.size();
  }
  samples.Report(state);
}
BENCHMARK(BM_NextStepHalfSolved)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One puzzle per iteration; "puzzles" is the mean number of puzzles with one solution made per kept one.
void BM_MakeLogicPuzzle(benchmark::State& state) {
  const auto difficulty = static_cast<int>(state.range(0));
  TElements elements(4711u + static_cast<std::uint32_t>(difficulty));
  TimedSamples samples;
  std::int64_t made = 0;
  for (auto _ : state) {
    samples.Time([&] { made += MakeLogicPuzzle(elements, HiddenCount(difficulty)).Puzzles; });
    benchmark::DoNotOptimize(elements.Shown);
  }
  samples.Report(state);
  state.counters["puzzles"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeLogicPuzzle)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Not a speed: the share (0..1) of puzzles with one solution whose solution by the ladder uses each
// technique, and of those it leaves stuck, over a fixed set of 1000 puzzles per difficulty.
void BM_TechniqueShare(benchmark::State& state) {
  const auto puzzles = UniquePuzzles(static_cast<int>(state.range(0)), 1000);
  std::vector<int> uses(kTechniqueCount, 0);
  int stuck = 0;
  for (auto _ : state) {
    for (const SudokuBoard& puzzle : puzzles) {
      std::vector<Step> steps;
      stuck += GradePuzzle(puzzle, &steps).Solved ? 0 : 1;
      std::vector<bool> used(kTechniqueCount, false);
      for (const Step& step : steps)
        used[static_cast<int>(step.technique)] = true;
      for (int t = 0; t < kTechniqueCount; ++t)
        uses[t] += used[t] ? 1 : 0;
    }
  }
  const double total = static_cast<double>(puzzles.size());
  for (int t = 0; t < kTechniqueCount; ++t)
    if (uses[t] != 0) state.counters[std::string(TechniqueKey(static_cast<Technique>(t)))] = uses[t] / total;
  state.counters["stuck"] = stuck / total;
}
BENCHMARK(BM_TechniqueShare)->Arg(1)->Arg(5)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku
