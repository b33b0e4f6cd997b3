// The play aids on the board: which cells and pencil marks light up around the cursor, the candidates a
// cell's row, column and block still allow, and marks filled in or cleaned up on demand.
#pragma once

#include <array>

#include "game/CellEmphasis.h"
#include "game/Game.h"

namespace sudoku {

// The aids the player switched on; all off gives the board exactly as designed.
struct AidOptions {
  bool HighlightSame = false;   // the cursor cell's digit, in cells and in pencil marks
  bool HighlightUnits = false;  // the cursor's row, column and block
  bool ShowConflicts = false;   // pencil marks that a solved digit in the cell's houses rules out
  bool AutoCleanMarks = false;  // a placed digit leaves the marks of its row, column and block
  bool operator==(const AidOptions&) const = default;
};

using AidBoard = std::array<AidEmphasis, kCellCount>;

// What each cell shows of the aids for the cursor on cell `cursor` (0..80; another value lights nothing
// that depends on the cursor).
AidBoard AidEmphasisFor(const Game& game, int cursor, const AidOptions& options);

// The digits that no solved cell in the row, column or block of cell `index` holds.
DigitSet AllowedDigits(const Game& game, int index);

// Every hidden cell's marks set to its allowed digits; false when no cell's marks changed.
bool FillCandidates(Game& game);

// The solved digit of cell `index` removed from the marks of every unsolved cell that shares its row,
// column or block; false when no mark was there.
bool CleanMarksAround(Game& game, int index);

}  // namespace sudoku
