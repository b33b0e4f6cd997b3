// Speed of the play aids in the core: candidates filled in on a nearly empty board, and the highlights
// for one cursor position with every aid on.
#include <benchmark/benchmark.h>

#include "game/PlayAids.h"

namespace sudoku {
namespace {

// A board with the fewest givens the difficulties make, marks empty; each round fills a fresh copy.
Game SparseGame() {
  Game game(11);
  game.NewGame(58);
  return game;
}

void FillCandidatesSparse(benchmark::State& state) {
  const Game game = SparseGame();
  for (auto _ : state) {
    Game copy = game;
    benchmark::DoNotOptimize(FillCandidates(copy));
  }
}
BENCHMARK(FillCandidatesSparse)->Unit(benchmark::kMicrosecond);

void HighlightsEveryAidOn(benchmark::State& state) {
  Game game = SparseGame();
  FillCandidates(game);
  const AidOptions all{true, true, true, true};
  int cursor = 0;
  for (auto _ : state) {
    cursor = (cursor + 1) % kCellCount;
    benchmark::DoNotOptimize(AidEmphasisFor(game, cursor, all));
  }
}
BENCHMARK(HighlightsEveryAidOn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sudoku
