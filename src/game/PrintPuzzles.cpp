// Making the puzzles of a printed sheet.
#include "game/PrintPuzzles.h"

#include "engine/LogicPuzzle.h"
#include "engine/UniquePuzzle.h"
#include "util/CellCount.h"

namespace sudoku {
namespace {

// Builds puzzle records from the game's given cells or from a run of generated grids. Either way
// the grade is worked out from the givens alone, so digits the player has solved since do not
// affect it.
SudokuBoard SolutionOf(const TElements& elements) {
  SudokuBoard board{};
  // The generator's grid counts from 1 with the column first: k = 11 reads Grid[3][2], column 3 of
  // row 2.
  for (int k = 0; k < kCellCount; ++k)
    board[k] = elements.Grid[k % 9 + 1][k / 9 + 1];
  return board;
}

}  // namespace

PrintedPuzzle PuzzleOnBoard(const Game& game) {
  PrintedPuzzle puzzle;
  for (int k = 0; k < kCellCount; ++k) {
    puzzle.Solution[k] = game.Cells[k].Solution;
    if (game.Cells[k].Given) puzzle.Givens[k] = game.Cells[k].Solution;
  }
  puzzle.Grade = GradeIfUnique(puzzle.Givens);
  return puzzle;
}

std::vector<PrintedPuzzle> NewPrintedPuzzles(int count, int difficulty, int kind, std::uint32_t seed) {
  // One generator serves the whole loop, so each puzzle continues its random sequence instead of
  // restarting from the seed.
  TElements elements(seed);
  const int hidden = 4 * difficulty + 14;
  std::vector<PrintedPuzzle> puzzles;
  for (int i = 0; i < count; ++i) {
    if (kind == kAnyPuzzles) {
      elements.Generate();
      elements.MakeMask(hidden);
    } else if (kind == kLogicPuzzles) {
      MakeLogicPuzzle(elements, hidden);
    } else {
      MakeUniquePuzzle(elements, hidden);
    }
    PrintedPuzzle puzzle;
    puzzle.Givens = PuzzleOf(elements);
    puzzle.Solution = SolutionOf(elements);
    puzzle.Grade = GradeIfUnique(puzzle.Givens);
    puzzles.push_back(puzzle);
  }
  return puzzles;
}

}  // namespace sudoku
