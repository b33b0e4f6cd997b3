// The puzzles of a printed or exported sheet: the one on the board, or new ones at a chosen difficulty and
// kind, each with its solution and grade.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Ladder.h"
#include "engine/Solver.h"
#include "game/Game.h"

namespace sudoku {

struct PrintedPuzzle {
  SudokuBoard Givens{};
  SudokuBoard Solution{};
  std::optional<PuzzleGrade> Grade;  // empty for a puzzle with several solutions
};

// The puzzle on the board: its givens, its solution and the grade of its givens.
PrintedPuzzle PuzzleOnBoard(const Game& game);

// `count` new puzzles hiding 4 x difficulty + 14 cells, of the kind the choice of puzzles names
// (kAnyPuzzles, kOneSolutionPuzzles, kLogicPuzzles), from a generator seeded with `seed`.
std::vector<PrintedPuzzle> NewPrintedPuzzles(int count, int difficulty, int kind, std::uint32_t seed);

}  // namespace sudoku
