// Counts the solutions of a Sudoku board up to a limit: the test of a puzzle with exactly one solution.
#pragma once

#include <array>
#include <cstdint>

#include "util/CellCount.h"

namespace sudoku {

// A board by cell index, row-major (index = (row - 1) * 9 + column - 1); 0 marks an empty cell.
using SudokuBoard = std::array<std::uint8_t, kCellCount>;

// The number of ways to fill the empty cells under the Sudoku rules, counted up to `limit` and no further:
// a limit of 2 tells "one" from "several". A board whose digits already break the rules, or that holds a
// digit above 9, has none; a full board that keeps the rules has one. Allocates nothing.
int CountSolutions(const SudokuBoard& board, int limit);

}  // namespace sudoku
