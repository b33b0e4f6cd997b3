// Counts the solutions of a Sudoku board up to a limit, by depth-first search on bit sets of used digits.
#include "engine/Solver.h"

#include <bit>
#include <utility>

#include "util/CellCount.h"
#include "util/DigitSet.h"

namespace sudoku {
namespace {

struct Unit {
  std::uint8_t row;
  std::uint8_t column;
  std::uint8_t block;
};

constexpr std::array<Unit, kCellCount> MakeUnits() {
  std::array<Unit, kCellCount> units{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int row = cell / 9;
    const int column = cell % 9;
    units[cell] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column),
                   static_cast<std::uint8_t>(row / 3 * 3 + column / 3)};
  }
  return units;
}

constexpr std::array<Unit, kCellCount> kUnits = MakeUnits();

// The digits used in each row, column and block (bit n for digit n), and the empty cells still to fill.
// Every search step takes the empty cell with the fewest candidates, so that a dead end shows at once and
// most steps have one candidate only.
class SolutionCounter {
 public:
  explicit SolutionCounter(int limit) : limit_(limit) {}

  // False when the board holds a digit above 9 or a digit twice in a row, column or block.
  bool Load(const SudokuBoard& board) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int digit = board[cell];
      if (digit == 0) {
        empty_[emptyCount_++] = static_cast<std::uint8_t>(cell);
        continue;
      }
      if (digit > 9 || (Used(cell) & DigitBit(digit)) != 0) return false;
      Toggle(cell, DigitBit(digit));
    }
    return true;
  }

  int Count() {
    Search(0);
    return found_;
  }

 private:
  DigitSet Used(int cell) const {
    const Unit& unit = kUnits[cell];
    return static_cast<DigitSet>(row_[unit.row] | column_[unit.column] | block_[unit.block]);
  }

  // Places or removes a digit: the bit is set in none or all of the cell's three sets.
  void Toggle(int cell, DigitSet bit) {
    const Unit& unit = kUnits[cell];
    row_[unit.row] ^= bit;
    column_[unit.column] ^= bit;
    block_[unit.block] ^= bit;
  }

  // Moves the empty cell with the fewest candidates to position `depth` and gives its candidates.
  DigitSet TakeMostConstrained(int depth) {
    int best = depth;
    DigitSet bestCandidates = kNoDigits;
    int bestCount = 10;
    for (int position = depth; position < emptyCount_; ++position) {
      const auto candidates = static_cast<DigitSet>(~Used(empty_[position]) & kAllDigits);
      const int count = std::popcount(static_cast<unsigned>(candidates));
      if (count >= bestCount) continue;
      best = position;
      bestCandidates = candidates;
      bestCount = count;
      if (count <= 1) break;
    }
    std::swap(empty_[depth], empty_[best]);
    return bestCandidates;
  }

  void Search(int depth) {
    if (depth == emptyCount_) {
      ++found_;
      return;
    }
    DigitSet candidates = TakeMostConstrained(depth);
    const int cell = empty_[depth];
    while (candidates != kNoDigits && found_ < limit_) {
      const auto bit = static_cast<DigitSet>(candidates & -candidates);
      candidates ^= bit;
      Toggle(cell, bit);
      Search(depth + 1);
      Toggle(cell, bit);
    }
  }

  std::array<DigitSet, 9> row_{};
  std::array<DigitSet, 9> column_{};
  std::array<DigitSet, 9> block_{};
  std::array<std::uint8_t, kCellCount> empty_{};
  int emptyCount_ = 0;
  int found_ = 0;
  int limit_;
};

}  // namespace

int CountSolutions(const SudokuBoard& board, int limit) {
  if (limit <= 0) return 0;
  SolutionCounter counter(limit);
  if (!counter.Load(board)) return 0;
  return counter.Count();
}

}  // namespace sudoku
