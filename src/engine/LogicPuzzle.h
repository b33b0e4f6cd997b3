// A new puzzle with one solution that the ladder of techniques solves without a guess.
#pragma once

#include <optional>

#include "engine/ElementsU.h"
#include "engine/Ladder.h"

namespace sudoku {

// The puzzles a new game gets, as the settings file stores them (key "uniquepuzzles").
inline constexpr int kAnyPuzzles = 0;          // as designed: a random mask, any number of solutions
inline constexpr int kOneSolutionPuzzles = 1;  // exactly one solution
inline constexpr int kLogicPuzzles = 2;        // exactly one solution, which logic alone finds

struct LogicPuzzleReport {
  bool Solved = false;  // false only when every try fell short; the last puzzle made is then kept
  int Puzzles = 0;      // puzzles with one solution made and graded
  PuzzleGrade Grade;    // the kept puzzle's grade
};

// Puzzles tried before the last one is kept even though logic alone does not solve it. At the hardest
// difficulty about one puzzle in fifty needs more than the ladder knows, so the bound is never met in
// practice.
inline constexpr int kLogicPuzzleAttempts = 64;

// MakeUniquePuzzle with `hiddenCount` hidden cells, again and again until the ladder solves the puzzle.
// A count outside 0..80 throws std::out_of_range as MakeUniquePuzzle does.
LogicPuzzleReport MakeLogicPuzzle(TElements& elements, int hiddenCount);

// The puzzle the generator's grid and mask give: the shown digits of Grid, 0 elsewhere.
SudokuBoard PuzzleOf(const TElements& elements);

// The grade of a puzzle with exactly one solution; empty for a puzzle with none or several.
std::optional<PuzzleGrade> GradeIfUnique(const SudokuBoard& puzzle);

}  // namespace sudoku
