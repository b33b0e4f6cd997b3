// The puzzle generator: a random completely filled grid and a random set of shown cells.
#pragma once

#include <array>
#include <cstdint>
#include <bitset>
#include <random>

#include "util/DigitSet.h"

namespace sudoku {

// The program's pseudo-random source; seeded once per program start from the clock unless a test pins it.
using RandomSource = std::mt19937;

class TElements {
 public:
  static constexpr int kMaxAttempts = 10000;

  // Seeds its own random source from the clock.
  TElements();
  // A fixed seed, for tests and benchmarks.
  explicit TElements(std::uint32_t seed);

  // Indexed 1..9 (entry 0 unused) so that the code reads like the rules: RowFree[r], ColFree[c].
  std::array<DigitSet, 10> RowFree{};
  std::array<DigitSet, 10> ColFree{};
  std::array<std::array<DigitSet, 4>, 4> BlockFree{};  // [block column 1..3][block row 1..3]
  std::array<std::array<std::uint8_t, 10>, 10> Grid{};  // [column 1..9][row 1..9]; 0 = not filled
  std::array<std::uint8_t, 81> Shown{};                 // by cell index; 1 = a given

  void Reset();
  // Fills Grid; returns the number of failed attempts before the successful one, 0 when all failed.
  int Generate();
  // Shows exactly 81 - hiddenCount cells; std::out_of_range above 80 (after clearing Shown).
  void MakeMask(int hiddenCount);

  static int BlockOf(int n);
  int RandomDigit(DigitSet set);
  int RandomCell(const std::bitset<81>& cells);

  // True when the last Generate filled the whole grid.
  bool GridComplete() const;

 private:
  RandomSource random_;
};

}  // namespace sudoku
