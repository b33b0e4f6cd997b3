// The number of cells on the board, the one constant every part of the program counts them by.
#pragma once

namespace sudoku {

inline constexpr int kCellCount = 81;

}  // namespace sudoku
