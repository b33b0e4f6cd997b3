// The board's pixel arithmetic: cell places and sizes, fonts, the top row and the window's start.
#include <gtest/gtest.h>

#include "game/BoardLayout.h"

namespace sudoku {
namespace {

// The expected numbers follow from four gaps taken off each side before dividing by nine: (476 -
// 40) / 9 gives 48 and (420 - 40) / 9 gives 42, fractions dropped. An extra gap parts the blocks,
// so cell 3 starts at 10 + 3 * 48 + 10 = 164 and cell 8 at 10 + 8 * 48 + 20 = 414. The fonts take
// (48 + 42) / 4 = 22 and 90 / 12 = 7.
TEST(PanelResizeGeometry, DesignedPanelWithGapTen) {
  const BoardGeometry board = PanelResizeGeometry(476, 420, 10);
  EXPECT_EQ(board.CellWidth, 48);
  EXPECT_EQ(board.CellHeight, 42);
  EXPECT_EQ(board.Cells[0], (Rect{10, 10, 48, 42}));
  EXPECT_EQ(board.Cells[3].Left, 164);
  EXPECT_EQ(board.Cells[8].Left, 414);
  EXPECT_EQ(board.Cells[8].Left + board.Cells[8].Width, 462);
  EXPECT_EQ(board.Cells[80], (Rect{414, 366, 48, 42}));
  EXPECT_EQ(board.SolvedFont, (CellFont{"Times New Roman", 22, true}));
  EXPECT_EQ(board.MarksFont, (CellFont{"Courier New", 7, true}));
  // Comparing addresses requires FontFor to hand out the stored font itself, not a copy with equal
  // values.
  EXPECT_EQ(&board.FontFor(true), &board.SolvedFont);
}

TEST(PanelResizeGeometry, GapZeroTilesThePanelEdgeToEdge) {
  const BoardGeometry board = PanelResizeGeometry(450, 360, 0);
  EXPECT_EQ(board.CellWidth, 50);
  EXPECT_EQ(board.CellHeight, 40);
  for (int n = 0; n < 80; ++n) {
    // The last cell of a row has no right-hand neighbour; cell n + 1 starts the next row.
    if (n % 9 == 8) continue;
    EXPECT_EQ(board.Cells[n].Left + board.Cells[n].Width, board.Cells[n + 1].Left) << n;
  }
  EXPECT_EQ(board.Cells[80], (Rect{400, 320, 50, 40}));
}

TEST(PanelResizeGeometry, GapWiderThanThePanelGivesEmptyCellsAndSmallestFonts) {
  // Four gaps of 200 exceed both panel sides, so the plain division would go below zero; sizes
  // must stop at 0 and fonts at 1.
  for (int gap : {200, 1000000, -5}) {
    const BoardGeometry board = PanelResizeGeometry(476, 420, gap);
    EXPECT_GE(board.CellWidth, 0) << gap;
    EXPECT_GE(board.CellHeight, 0) << gap;
    EXPECT_GE(board.SolvedFont.PointSize, 1) << gap;
    EXPECT_GE(board.MarksFont.PointSize, 1) << gap;
  }
  EXPECT_EQ(PanelResizeGeometry(476, 420, 200).CellWidth, 0);
  // Cells of 1 by 1 give 2 / 12 = 0 points, which is raised to 1.
  EXPECT_EQ(PanelResizeGeometry(10, 10, 0).MarksFont.PointSize, 1);
}

// An enormous window keeps its cells and their fonts at sizes that draw quickly; a full-HD board is not
// capped.
TEST(PanelResizeGeometry, CellsAndFontsStopAtTheCapsForEnormousPanels) {
  const BoardGeometry huge = PanelResizeGeometry(30000, 30000, 10);
  EXPECT_EQ(huge.CellWidth, kMaxCellPixels);
  EXPECT_EQ(huge.CellHeight, kMaxCellPixels);
  // With both sides capped, the last cell still starts after eight cells, the outer gap and two
  // block gaps, so spare panel space stays at the right and bottom.
  EXPECT_EQ(huge.Cells[80], (Rect{10 + 8 * kMaxCellPixels + 20, 10 + 8 * kMaxCellPixels + 20, kMaxCellPixels,
                                  kMaxCellPixels}));
  EXPECT_EQ(huge.SolvedFont.PointSize, kMaxCellFontPoints);
  EXPECT_EQ(huge.MarksFont.PointSize, 2 * kMaxCellPixels / 12);
  const BoardGeometry fullHd = PanelResizeGeometry(1908, 1022, 10);
  EXPECT_EQ(fullHd.CellWidth, 207);
  EXPECT_EQ(fullHd.SolvedFont.PointSize, (207 + 109) / 4);
  EXPECT_EQ(fullHd.MarksFont.PointSize, (207 + 109) / 12);
}

TEST(PlaceTopRow, KeepsTheDesignedDistancesToTheRightEdge) {
  // With an edge at 450 the panel keeps 6 pixels on either side (6 + 438 + 6), and the box at 249
  // with width 190 ends 11 pixels short of it.
  const TopRowPlacement row = PlaceTopRow(450, 450, 431);
  EXPECT_EQ(row.Panel, (Rect{6, 26, 438, 399}));
  EXPECT_EQ(row.DifficultTBLeft, 249);
  EXPECT_EQ(row.DifficultTBWidth, 190);
  EXPECT_EQ(row.DifficultLLeft, 161);
  EXPECT_EQ(row.DifficultValueLLeft, 226);
  EXPECT_EQ(row.TreningChbLeft, 104);
  EXPECT_EQ(row.TreningErrLLeft, 80);
  EXPECT_EQ(row.TimeLLeft, 10);
}

// The start is half of what the screen leaves beyond 500 pixels each way: (1024 - 500) / 2 = 262
// and (768 - 500) / 2 = 134. An odd pixel is dropped, so 1025 also gives 262.
TEST(WindowStartPosition, CentresTheDesignedWindow) {
  EXPECT_EQ(WindowStartPosition(1024, 768), (Point{262, 134}));
  EXPECT_EQ(WindowStartPosition(1025, 769), (Point{262, 134}));
  EXPECT_EQ(WindowStartPosition(1920, 1080), (Point{710, 290}));
}

}  // namespace
}  // namespace sudoku
