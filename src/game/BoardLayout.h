// The board's and the main window's pixel arithmetic: cells, fonts, the top row, the window and the chooser.
#pragma once

#include <array>
#include <string>

#include "util/CellCount.h"

namespace sudoku {

struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const Rect&) const = default;
};

struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
};

inline constexpr int kDefaultBlockGap = 10;
// Larger gaps only push the cells out of sight; the cap keeps every sum inside 32 bits.
inline constexpr int kMaxBlockGap = 100000;

// Caps larger than any cell of an 8K screen needs. Beyond them a cell is only slow to draw (the style
// paints a button's face into an image of its whole size, and Qt draws glyphs this big as paths at every
// paint): an enormous window would stall the game. Cells stop growing there and the board keeps its corner.
inline constexpr int kMaxCellPixels = 1000;
inline constexpr int kMaxCellFontPoints = 250;

struct CellFont {
  std::string Family;
  int PointSize = 1;
  bool Bold = true;
  bool operator==(const CellFont&) const = default;
};

// Where the 81 cells of a panel go, and the two fonts they use.
struct BoardGeometry {
  int CellWidth = 0;   // 0 to kMaxCellPixels
  int CellHeight = 0;  // 0 to kMaxCellPixels
  std::array<Rect, kCellCount> Cells{};
  CellFont SolvedFont;  // "Times New Roman", (w + h) div 4 points, 1 to kMaxCellFontPoints
  CellFont MarksFont;   // "Courier New", trunc((w + h) / 12) points, 1 to kMaxCellFontPoints
  const CellFont& FontFor(bool solved) const { return solved ? SolvedFont : MarksFont; }
};

// Nine columns in blocks of three with `gap` pixels before, between and after the blocks.
// A gap that leaves no room gives cells of size 0 and fonts of 1 point rather than failing.
BoardGeometry PanelResizeGeometry(int panelWidth, int panelHeight, int gap);

// The panel and the top row, placed from the window's outer width and client size.
struct TopRowPlacement {
  Rect Panel;
  int DifficultTBLeft = 0;
  int DifficultTBWidth = 190;
  int DifficultLLeft = 0;
  int DifficultValueLLeft = 0;
  int TreningChbLeft = 0;
  int TreningErrLLeft = 0;
  int TimeLLeft = 10;
};
TopRowPlacement PlaceTopRow(int outerWidth, int clientWidth, int clientHeight);

// The designed 500 x 500 window centred on the screen; the window then shrinks to 450 x 450 around that
// corner.
inline constexpr int kDesignedWindowSize = 500;
inline constexpr int kStartWindowSize = 450;
Point WindowStartPosition(int screenWidth, int screenHeight);

// A cell as the chooser's placement sees it: the main window's outer top-left corner on the screen and the
// cell's rectangle inside the board panel.
struct CellFrame {
  int WindowLeft = 0;
  int WindowTop = 0;
  Rect Cell;
};

// The chooser opens right of columns 1..6 and left of 7..9, below rows 1..6 and above 7..9.
int GetLeftPopup(const CellFrame& frame, int column, int chooserWidth);
int GetTopPopup(const CellFrame& frame, int row, int chooserHeight);

}  // namespace sudoku
