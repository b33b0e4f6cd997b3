// What the board marks on a cell beside its digit or pencil marks: the cells a hint points at, and the play
// aids' highlights. Two layers, so that each feature sets its own without undoing the other's.
#pragma once

#include "util/DigitSet.h"

namespace sudoku {

// A cell of a hint's pattern, and the pencil marks the hint names in it.
struct HintEmphasis {
  bool Cell = false;
  bool Unit = false;  // the cell lies in a unit the hint names
  DigitSet Marks = kNoDigits;
  bool operator==(const HintEmphasis&) const = default;
};

// The play aids' highlights around the keyboard cursor.
struct AidEmphasis {
  bool SameDigit = false;              // the cell holds the cursor cell's digit
  bool Unit = false;                   // the cell is in the cursor's row, column or block
  DigitSet SameMarks = kNoDigits;      // pencil marks equal to the cursor cell's digit
  DigitSet ConflictMarks = kNoDigits;  // pencil marks that a solved digit in the cell's houses rules out
  bool operator==(const AidEmphasis&) const = default;
};

struct CellEmphasis {
  HintEmphasis Hint;
  AidEmphasis Aid;
  bool operator==(const CellEmphasis&) const = default;
};

}  // namespace sudoku
