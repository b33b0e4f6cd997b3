// A board as a player pencils it: the placed digits and, for every empty cell, its candidates as a bit set.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Houses.h"
#include "engine/Solver.h"
#include "util/DigitSet.h"

namespace sudoku {

class CandidateBoard {
 public:
  // Every cell empty with all nine candidates.
  CandidateBoard();

  // The givens of a puzzle placed, each removing its digit from its peers. False when a digit is above 9 or
  // repeats in a unit (the board then holds what was placed so far).
  bool Load(const SudokuBoard& puzzle);

  // Puts a digit into an empty cell and removes it from the candidates of every peer.
  void Place(int cell, int digit);
  // Removes one candidate; true when it was there.
  bool Eliminate(int cell, int digit);

  int Value(int cell) const { return values_[cell]; }
  DigitSet Candidates(int cell) const { return candidates_[cell]; }
  bool Has(int cell, int digit) const { return HasDigit(candidates_[cell], digit); }
  // The positions 0..8 within the unit where the digit is still a candidate, as a nine-bit mask.
  unsigned Positions(int unit, int digit) const { return positions_[unit][digit]; }
  int EmptyCount() const { return emptyCount_; }
  bool Solved() const { return emptyCount_ == 0; }
  // True when an empty cell has no candidate left or a digit has no place left in a unit that lacks it.
  bool Broken() const;
  SudokuBoard Board() const { return values_; }

 private:
  void Drop(int cell, int digit);

  SudokuBoard values_{};
  // For each unit and digit, the positions 0..8 where the digit is a candidate, kept with the candidates.
  std::array<std::array<std::uint16_t, 10>, kUnitCount> positions_{};
  std::array<DigitSet, kCellCount> candidates_{};
  int emptyCount_ = kCellCount;
};

}  // namespace sudoku
