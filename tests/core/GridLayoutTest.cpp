// The blocked-grid arithmetic of the board (9 columns, blocks of 3) and of the chooser (3 columns).
#include <gtest/gtest.h>

#include "game/GridLayout.h"

namespace sudoku {
namespace {

struct Placement {
  int n, columns, width, height, offset, block, gap;
  int left, top;
};

TEST(GridLayout, PlacesItemsInBlocksWithGaps) {
  const Placement cases[] = {
      {0, 9, 48, 42, 0, 3, 10, 10, 10},     // board cell 0 on a 476 x 420 panel
      {3, 9, 48, 42, 0, 3, 10, 164, 10},    // first cell of the second block
      {8, 9, 48, 42, 0, 3, 10, 414, 10},    // last cell of the first row
      {80, 9, 48, 42, 0, 3, 10, 414, 366},  // last cell of the board
      {9, 9, 1, 1, 0, 1, 0, 0, 1},          // column and row numbers from 0
      {5, 3, 39, 27, 1, 1, 0, 39, 27},      // chooser digit 5: middle of the middle row
      {9, 3, 39, 27, 1, 0, 0, 78, 54},      // block 0 counts as 1
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(CellLeft(c.n, c.columns, c.width, c.offset, c.block, c.gap), c.left);
    EXPECT_EQ(CellTop(c.n, c.columns, c.height, c.offset, c.block, c.gap), c.top);
  }
}

}  // namespace
}  // namespace sudoku
