// The puzzle generator: a random completely filled grid and a random set of shown cells.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <random>

#include "util/CellCount.h"
#include "util/DigitSet.h"

namespace sudoku {

// The program's pseudo-random source; seeded once per program start from the clock unless a test pins it.
using RandomSource = std::mt19937;

class TElements {
 public:
  static constexpr int kMaxAttempts = 10000;

  // Seeds its own random source from the clock, then resets the grid.
  TElements();
  // A fixed seed, for tests and benchmarks. maxAttempts lowers the bound on fill attempts so that a test
  // can reach the path where every attempt fails.
  explicit TElements(std::uint32_t seed, int maxAttempts = kMaxAttempts);

  // Indexed 1..9 (entry 0 unused) so that the code reads like the rules: RowFree[r], ColFree[c].
  std::array<DigitSet, 10> RowFree{};
  std::array<DigitSet, 10> ColFree{};
  std::array<std::array<DigitSet, 4>, 4> BlockFree{};   // [block column 1..3][block row 1..3]
  std::array<std::array<std::uint8_t, 10>, 10> Grid{};  // [column 1..9][row 1..9]; 0 = not filled
  std::array<std::uint8_t, kCellCount> Shown{};         // by cell index; 1 = a given

  // Every free set back to {1..9} and every Grid entry to 0; Shown is left alone.
  void Reset();
  // Fills Grid row by row, each row left to right, with random free digits, starting again from an empty
  // grid whenever a cell has no free digit left. Returns the number of failed attempts before the
  // successful one, and 0 when all attempts failed; Grid then holds the last attempt up to the cell where
  // it stopped and 0 from there on. The free sets hold what the last attempt left. Allocates nothing.
  int Generate();
  // Shows exactly 81 - hiddenCount cells, chosen uniformly at random. A count outside 0..80 throws
  // std::out_of_range after Shown has been cleared.
  void MakeMask(int hiddenCount);

  // The block 1..3 of a row or column 1..9.
  static int BlockOf(int n);
  // A uniformly random digit of the set, 0 for the empty set; bits outside 1..9 are ignored.
  int RandomDigit(DigitSet set);
  // A uniformly random member of the set of cell indexes, 0 for the empty set.
  int RandomCell(const std::bitset<kCellCount>& cells);

  // True when the last Generate filled the whole grid (and no Reset has emptied it since).
  bool GridComplete() const;

 private:
  // A uniform integer in 0..count - 1 for 1 <= count <= 81, exact, with no division in the common case.
  unsigned Draw(unsigned count);

  RandomSource random_;
  // Digit picks take one byte of a 32-bit draw each; these are the bytes not used yet, above a marker bit
  // that tells when they run out.
  std::uint64_t randomBytes_ = 1;
  int maxAttempts_ = kMaxAttempts;
  bool complete_ = false;
};

}  // namespace sudoku
