// The keyboard cursor's moves on the board.
#include "game/BoardCursor.h"

#include <stdexcept>
#include <string>

namespace sudoku {

int MoveCursor(int index, CursorStep step) {
  if (index < 0 || index >= kCellCount) throw std::out_of_range("cell index " + std::to_string(index));
  const int column = index % 9;
  // Index 31 has column 4, so its row starts at 27 and ends at 35.
  const int rowStart = index - column;
  switch (step) {
    case CursorStep::Left:
      return column > 0 ? index - 1 : index;
    case CursorStep::Right:
      return column < 8 ? index + 1 : index;
    case CursorStep::Up:
      // Moves never wrap: indices 0 to 8 stay put on Up, and 72 to 80 stay put on Down. Left and
      // Right test the column, since index - 1 or index + 1 alone would slip into the neighbouring
      // row.
      return index >= 9 ? index - 9 : index;
    case CursorStep::Down:
      return index + 9 < kCellCount ? index + 9 : index;
    case CursorStep::RowStart:
      return rowStart;
    case CursorStep::RowEnd:
      return rowStart + 8;
  }
  return index;  // not reached: every step is handled above
}

int CursorStartCell(const std::array<GameCell, kCellCount>& cells) {
  for (int k = 0; k < kCellCount; ++k) {
    if (!cells[k].Solved) return k;
  }
  return 0;
}

}  // namespace sudoku
