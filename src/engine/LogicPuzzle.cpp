// A new puzzle with one solution that the ladder of techniques solves without a guess.
#include "engine/LogicPuzzle.h"

#include "engine/Solver.h"
#include "engine/UniquePuzzle.h"

namespace sudoku {

// MakeLogicPuzzle has the generator make a puzzle, reads it through PuzzleOf and grades it, until
// one passes.
SudokuBoard PuzzleOf(const TElements& elements) {
  SudokuBoard puzzle{};
  // Grid is indexed column first and from 1: cell 11 is read from Grid[3][2].
  for (int cell = 0; cell < kCellCount; ++cell)
    if (elements.Shown[cell] != 0) puzzle[cell] = elements.Grid[cell % 9 + 1][cell / 9 + 1];
  return puzzle;
}

std::optional<PuzzleGrade> GradeIfUnique(const SudokuBoard& puzzle) {
  if (CountSolutions(puzzle, 2) != 1) return std::nullopt;
  return GradePuzzle(puzzle);
}

LogicPuzzleReport MakeLogicPuzzle(TElements& elements, int hiddenCount) {
  LogicPuzzleReport report;
  for (int attempt = 0; attempt < kLogicPuzzleAttempts; ++attempt) {
    const UniquePuzzleReport unique = MakeUniquePuzzle(elements, hiddenCount);
    ++report.Puzzles;
    // Graded even when not unique, so the report matches the puzzle left in elements after the
    // last attempt.
    report.Grade = GradePuzzle(PuzzleOf(elements));
    if (unique.Unique && report.Grade.Solved) {
      report.Solved = true;
      break;
    }
  }
  return report;
}

}  // namespace sudoku
