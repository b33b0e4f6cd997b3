// The keyboard cursor's moves on the 9 x 9 board, and the cell where it starts a game.
#pragma once

#include <array>

#include "game/Game.h"

namespace sudoku {

enum class CursorStep { Left, Right, Up, Down, RowStart, RowEnd };

// The cell one step from `index` (0..80, row by row); a step off the board leaves the cursor where it is.
int MoveCursor(int index, CursorStep step);

// The first hidden cell in reading order, or 0 when every cell is solved.
int CursorStartCell(const std::array<GameCell, kCellCount>& cells);

}  // namespace sudoku
