// Grid arithmetic shared by the board and the value chooser: where item n of a blocked grid stands.
#pragma once

namespace sudoku {

// Left edge of item `n` in a grid of `columns` columns of items `size` pixels wide, numbered from
// `offset`, grouped in blocks of `block` columns with `gap` pixels before the first block and after
// every block. A block of 0 counts as 1.
constexpr int CellLeft(int n, int columns, int size, int offset, int block, int gap) {
  if (block == 0) block = 1;
  const int k = n - offset;
  const int column = k - (k / columns) * columns;
  return gap + column * size + (column / block) * gap;
}

// Top edge of item `n`; the same grid read by rows.
constexpr int CellTop(int n, int columns, int size, int offset, int block, int gap) {
  if (block == 0) block = 1;
  const int row = (n - offset) / columns;
  return gap + row * size + (row / block) * gap;
}

}  // namespace sudoku
