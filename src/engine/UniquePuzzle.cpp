// A new puzzle with exactly one solution: a generated grid and a mask that keeps the solution unique.
#include "engine/UniquePuzzle.h"

#include <bitset>
#include <stdexcept>

#include "engine/Solver.h"
#include "util/CellCount.h"

namespace sudoku {
namespace {

SudokuBoard BoardOf(const TElements& elements) {
  SudokuBoard board{};
  for (int cell = 0; cell < kCellCount; ++cell)
    board[cell] = elements.Grid[cell % 9 + 1][cell / 9 + 1];
  return board;
}

// True when the shown digits of the (hidden) cell's row, column and block leave it no digit but its own.
// Hiding such a cell cannot add a solution, so no search is needed.
bool ForcedByPeers(const SudokuBoard& puzzle, int cell, int digit) {
  const int row = cell / 9;
  const int column = cell % 9;
  const int blockTop = row / 3 * 3;
  const int blockLeft = column / 3 * 3;
  DigitSet seen = kNoDigits;
  for (int i = 0; i < 9; ++i) {
    seen |= DigitBit(puzzle[row * 9 + i]);
    seen |= DigitBit(puzzle[i * 9 + column]);
    seen |= DigitBit(puzzle[(blockTop + i / 3) * 9 + blockLeft + i % 3]);
  }
  return (seen & kAllDigits) == WithoutDigit(kAllDigits, digit);
}

// One visiting order on a full board: hides cells while the puzzle keeps one solution, until `hiddenCount`
// are hidden. On success the mask goes into Shown.
bool TryOrder(TElements& elements, const SudokuBoard& full, int hiddenCount, UniquePuzzleReport& report) {
  SudokuBoard puzzle = full;
  std::bitset<kCellCount> unvisited;
  unvisited.set();
  int hidden = 0;
  while (hidden < hiddenCount && unvisited.any()) {
    const int cell = elements.RandomCell(unvisited);
    unvisited.reset(cell);
    const std::uint8_t digit = puzzle[cell];
    puzzle[cell] = 0;
    if (!ForcedByPeers(puzzle, cell, digit)) {
      ++report.SolverCalls;
      if (CountSolutions(puzzle, 2) != 1) {
        puzzle[cell] = digit;
        continue;
      }
    }
    ++hidden;
  }
  if (hidden < hiddenCount) return false;
  for (int cell = 0; cell < kCellCount; ++cell)
    elements.Shown[cell] = puzzle[cell] != 0 ? 1 : 0;
  return true;
}

}  // namespace

UniquePuzzleReport MakeUniquePuzzle(TElements& elements, int hiddenCount) {
  elements.Shown.fill(0);
  if (hiddenCount < 0 || hiddenCount > 80) throw std::out_of_range("Range check error");
  UniquePuzzleReport report;
  for (int grid = 0; grid < kUniqueGridAttempts; ++grid) {
    elements.Generate();
    ++report.Grids;
    if (!elements.GridComplete()) continue;
    const SudokuBoard full = BoardOf(elements);
    for (int order = 0; order < kUniqueOrdersPerGrid; ++order) {
      ++report.Orders;
      if (TryOrder(elements, full, hiddenCount, report)) {
        report.Unique = true;
        return report;
      }
    }
  }
  // No try reached the count: the last grid, complete or not, with the designed random mask.
  elements.MakeMask(hiddenCount);
  return report;
}

}  // namespace sudoku
