// The play aids: highlights around the cursor, allowed digits, filled and cleaned pencil marks.
#include "game/PlayAids.h"

#include "engine/Candidates.h"
#include "engine/Houses.h"

namespace sudoku {
namespace {

// The solved cells' digits on a board of their own, from which the engine derives every cell's candidates.
CandidateBoard SolvedCandidates(const Game& game) {
  // Starts all zero, so an unsolved cell is loaded as empty and its pencil marks have no influence
  // on the candidates.
  SudokuBoard solved{};
  for (int k = 0; k < kCellCount; ++k)
    if (game.Cells[k].Solved) solved[k] = game.Cells[k].Solution;
  CandidateBoard board;
  board.Load(solved);
  return board;
}

bool InCursorUnits(int cell, int cursor) {
  return cell == cursor || Sees(cell, cursor);
}

}  // namespace

AidBoard AidEmphasisFor(const Game& game, int cursor, const AidOptions& options) {
  AidBoard aids{};
  const bool onBoard = cursor >= 0 && cursor < kCellCount;
  const GameCell* cursorCell = onBoard ? &game.Cells[cursor] : nullptr;
  // Stays 0 when the cursor is off the board or on an unsolved cell, so highlighting never gives
  // away a hidden digit.
  const int digit = cursorCell && cursorCell->Solved ? cursorCell->Solution : 0;
  const bool conflicts = options.ShowConflicts;
  CandidateBoard candidates;
  // Derived once for the whole board, and only when conflicts are shown.
  if (conflicts) candidates = SolvedCandidates(game);
  for (int k = 0; k < kCellCount; ++k) {
    const GameCell& cell = game.Cells[k];
    AidEmphasis& aid = aids[k];
    if (options.HighlightUnits && onBoard) aid.Unit = InCursorUnits(k, cursor);
    if (options.HighlightSame && digit != 0) {
      if (cell.Solved)
        aid.SameDigit = cell.Solution == digit;
      else
        aid.SameMarks = static_cast<DigitSet>(cell.Marks & DigitBit(digit));
    }
    // Keeps the marks that are not candidates: marks 2, 5, 7 in a cell whose candidates are 2 and
    // 7 leave 5.
    if (conflicts && !cell.Solved)
      aid.ConflictMarks = static_cast<DigitSet>(cell.Marks & ~candidates.Candidates(k));
  }
  return aids;
}

DigitSet AllowedDigits(const Game& game, int index) {
  DigitSet seen = kNoDigits;
  for (const int peer : Peers(index))
    if (game.Cells[peer].Solved) seen = WithDigit(seen, game.Cells[peer].Solution);
  // If the solved peers hold 1, 4 and 9, the result is 2, 3, 5, 6, 7, 8.
  return static_cast<DigitSet>(kAllDigits & ~seen);
}

bool FillCandidates(Game& game) {
  const CandidateBoard candidates = SolvedCandidates(game);
  bool changed = false;
  for (int k = 0; k < kCellCount; ++k) {
    // Equal marks are skipped so that the result reports a real change. Other marks are replaced
    // outright, including ones the player had ruled out by reasoning.
    if (game.Cells[k].Solved || game.Cells[k].Marks == candidates.Candidates(k)) continue;
    game.SetCellMarks(k, candidates.Candidates(k));
    changed = true;
  }
  return changed;
}

bool CleanMarksAround(Game& game, int index) {
  // An index outside the board throws here, before the unchecked accesses below.
  const GameCell& placed = game.Cells.at(static_cast<std::size_t>(index));
  // An unsolved cell's solution is still hidden, and removing it from the peers' marks would
  // reveal it.
  if (!placed.Solved) return false;
  const int digit = placed.Solution;
  bool changed = false;
  for (const int peer : Peers(index)) {
    const GameCell& cell = game.Cells[peer];
    if (cell.Solved || !HasDigit(cell.Marks, digit)) continue;
    game.SetCellMarks(peer, WithoutDigit(cell.Marks, digit));
    changed = true;
  }
  return changed;
}

}  // namespace sudoku
