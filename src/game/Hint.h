// A hint from the game on the board: a pencil mark that leaves out a cell's digit first, else the next
// deduction of the solving engine on the player's board, else the digit of one cell; shown in three levels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Step.h"
#include "game/CellEmphasis.h"
#include "game/Game.h"
#include "texts/Languages.h"

namespace sudoku {

enum class HintKind {
  None,       // nothing to hint: the board is full
  WrongMark,  // a cell's pencil marks leave out its digit
  Deduction,  // the engine's next step
  Reveal,     // no technique finds a step (or the puzzle has several solutions): one cell's digit
};

// How far a hint has been shown: where to look, why, then the move itself.
enum class HintLevel { Where, Why, Do };

struct CellMarks {
  int Cell = 0;
  DigitSet Marks = kNoDigits;
};

struct Hint {
  HintKind Kind = HintKind::None;
  Step Move;      // a deduction's step
  int Cell = -1;  // a wrong mark's or a revealed cell
  int Digit = 0;  // its digit
  // A deduction's cells that lose candidates, with the marks each holds once the move is made.
  std::vector<CellMarks> MarksAfter;
};

// The next hint for `game`. Solved cells are the givens; a cell's pencil marks, where it has any, are taken
// as its candidates, so the step found is one the player can see on the board. Every step is checked
// against the solution: one that would place or remove a wrong digit becomes a revealed cell.
Hint FindHint(const Game& game);

// The cells a hint shows at `level`: its pattern's cells framed, its units shaded, and from Why on the
// digits it is about among the framed cells' marks.
std::array<HintEmphasis, kCellCount> HintCells(const Hint& hint, HintLevel level);

// The hint's line at `level`: "Look at box 5" (Where), the step's sentence (Why), what was done (Do).
std::string HintLine(const Hint& hint, HintLevel level, const InterfaceStrings& texts);

}  // namespace sudoku
