// The board's and the main window's pixel arithmetic.
#include "game/BoardLayout.h"

#include <algorithm>
#include <cmath>

#include "game/GridLayout.h"
#include "util/CellCount.h"

namespace sudoku {

namespace {

constexpr int kColumns = 9;
constexpr int kBlock = 3;

// Three blocks need four gaps: one before, two between and one after. A panel of 488 with a gap of
// 10 gives (488 - 40) / 9 = 49 pixels; a negative result becomes 0.
int CellSize(int panelSize, int gap) {
  return std::clamp((panelSize - 4 * gap) / kColumns, 0, kMaxCellPixels);
}

}  // namespace

BoardGeometry PanelResizeGeometry(int panelWidth, int panelHeight, int gap) {
  // This must come before the sizes are worked out, because CellSize multiplies the gap by 4. A
  // negative gap counts as 0.
  gap = std::clamp(gap, 0, kMaxBlockGap);
  BoardGeometry board;
  board.CellWidth = CellSize(panelWidth, gap);
  board.CellHeight = CellSize(panelHeight, gap);
  const int w = board.CellWidth;
  const int h = board.CellHeight;
  for (int n = 0; n < kCellCount; ++n) {
    board.Cells[n] = {CellLeft(n, kColumns, w, 0, kBlock, gap), CellTop(n, kColumns, h, 0, kBlock, gap), w,
                      h};
  }
  // Qt refuses a point size of 0, so tiny cells get the smallest size there is.
  board.SolvedFont = {"Times New Roman", std::clamp((w + h) / 4, 1, kMaxCellFontPoints), true};
  board.MarksFont = {"Courier New", std::clamp((w + h) / 12, 1, kMaxCellFontPoints), true};
  return board;
}

TopRowPlacement PlaceTopRow(int outerWidth, int clientWidth, int clientHeight) {
  TopRowPlacement row;
  // The panel keeps 6 pixels free at the left, right and bottom and 26 at the top, hence 12 and 32
  // off the client size. The controls below that use outerWidth keep their distance from the
  // window's right edge as it widens.
  row.Panel = {6, 26, clientWidth - 12, clientHeight - 32};
  row.DifficultTBLeft = outerWidth - 201;
  row.DifficultTBWidth = 190;
  row.DifficultLLeft = outerWidth - 289;
  row.DifficultValueLLeft = outerWidth - 224;
  row.TreningChbLeft = outerWidth - 346;
  row.TreningErrLLeft = outerWidth - 370;
  row.TimeLLeft = 10;
  return row;
}

Point WindowStartPosition(int screenWidth, int screenHeight) {
  const double half = kDesignedWindowSize / 2.0;
  // A 1920 x 1080 screen gives (710, 290). A screen smaller than the designed window gives
  // negative coordinates, truncated towards zero.
  return {static_cast<int>(std::trunc(screenWidth / 2.0 - half)),
          static_cast<int>(std::trunc(screenHeight / 2.0 - half))};
}

int GetLeftPopup(const CellFrame& frame, int column, int chooserWidth) {
  // `column` counts from 1. With a cell 49 wide and a chooser 120 wide the offset from the cell's
  // left edge is 59 for columns up to 6 and -110 beyond, where the chooser's own width is
  // subtracted to put it on the other side. GetTopPopup does the same with rows and heights.
  const int beside = column <= 6 ? frame.Cell.Width + 10 : 10 - chooserWidth;
  return frame.WindowLeft + frame.Cell.Left + beside;
}

int GetTopPopup(const CellFrame& frame, int row, int chooserHeight) {
  const int beside = row <= 6 ? frame.Cell.Height + 65 : 65 - chooserHeight;
  return frame.WindowTop + frame.Cell.Top + beside;
}

}  // namespace sudoku
