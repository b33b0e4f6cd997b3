// How long finding a hint takes where it costs most: a board where no technique finds a step, so every
// finder of the ladder runs before the hint reveals a cell.
#include <benchmark/benchmark.h>

#include "game/Hint.h"

namespace sudoku {
namespace {

void FindHintWhereLogicIsStuck(benchmark::State& state) {
  Game game(5);
  game.SetUniquePuzzles(kAnyPuzzles);
  game.NewGame(64);  // a designed random mask this large leaves several solutions: logic soon gets stuck
  for (auto _ : state)
    benchmark::DoNotOptimize(FindHint(game));
}
BENCHMARK(FindHintWhereLogicIsStuck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sudoku
