// The keyboard cursor's moves, its stops at the board's edges, and the cell where a game starts it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/BoardCursor.h"

namespace sudoku {
namespace {

struct MoveCase {
  int from;
  CursorStep step;
  int to;
};

const MoveCase kMoveCases[] = {
    {40, CursorStep::Left, 39},
    {40, CursorStep::Right, 41},
    {40, CursorStep::Up, 31},
    {40, CursorStep::Down, 49},
    {40, CursorStep::RowStart, 36},
    {40, CursorStep::RowEnd, 44},
    // Edges stop the cursor: no wrap to the row before or after, nor round the board.
    {0, CursorStep::Left, 0},
    {0, CursorStep::Up, 0},
    {9, CursorStep::Left, 9},
    {8, CursorStep::Right, 8},
    {17, CursorStep::Right, 17},
    {80, CursorStep::Right, 80},
    {80, CursorStep::Down, 80},
    {76, CursorStep::Down, 76},
    {4, CursorStep::Up, 4},
    {72, CursorStep::RowStart, 72},
    {72, CursorStep::RowEnd, 80},
    {8, CursorStep::RowEnd, 8},
    {8, CursorStep::RowStart, 0},
    {71, CursorStep::Down, 80},
    {9, CursorStep::Up, 0},
};

TEST(MoveCursor, StepsWithinTheBoardAndStopsAtItsEdges) {
  for (const MoveCase& c : kMoveCases)
    EXPECT_EQ(MoveCursor(c.from, c.step), c.to) << "from " << c.from << " step " << static_cast<int>(c.step);
}

TEST(MoveCursor, RefusesACellOffTheBoard) {
  EXPECT_THROW(MoveCursor(-1, CursorStep::Right), std::out_of_range);
  EXPECT_THROW(MoveCursor(81, CursorStep::Left), std::out_of_range);
}

TEST(CursorStartCell, IsTheFirstHiddenCellOrTheFirstCellOfASolvedBoard) {
  std::array<GameCell, kCellCount> cells{};
  for (GameCell& cell : cells)
    cell.Solved = true;
  EXPECT_EQ(CursorStartCell(cells), 0);
  cells[80].Solved = false;
  EXPECT_EQ(CursorStartCell(cells), 80);
  cells[13].Solved = false;
  EXPECT_EQ(CursorStartCell(cells), 13);
  cells[0].Solved = false;
  EXPECT_EQ(CursorStartCell(cells), 0);
}

}  // namespace
}  // namespace sudoku
