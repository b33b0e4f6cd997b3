// The puzzle generator: a random completely filled grid and a random set of shown cells.
#include "engine/ElementsU.h"

#include <chrono>
#include <stdexcept>

namespace sudoku {
namespace {

constexpr int kCellCount = 81;

// A digit set has nine meaningful bits, so its size and its k-th member come from 512-entry tables
// indexed by the set shifted right by one (bit 0 is never a digit).
struct DigitTables {
  std::array<std::uint8_t, 512> size{};
  std::array<std::array<std::uint8_t, 9>, 512> member{};  // ascending; member[0][0] = 0 for the empty set
};

constexpr DigitTables MakeDigitTables() {
  DigitTables tables;
  for (int pattern = 0; pattern < 512; ++pattern) {
    int count = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      if ((pattern >> (digit - 1)) & 1) tables.member[pattern][count++] = static_cast<std::uint8_t>(digit);
    }
    tables.size[pattern] = static_cast<std::uint8_t>(count);
  }
  return tables;
}

constexpr DigitTables kDigitTables = MakeDigitTables();

// The working state of one fill attempt, kept apart from the members so that the compiler can hold it
// in registers: byte stores into Grid could alias any member.
struct Attempt {
  std::array<std::uint8_t, kCellCount> cells;  // row-major; valid before `stop` only
  std::array<DigitSet, 9> colFree;
  std::array<DigitSet, 3> blockFree;  // the blocks of the current block row
  DigitSet rowFree;
  int stop;  // the cell with no free digit, or 81 when the grid is full
};

// One attempt: rows top to bottom, each left to right, every cell taking a random digit still free in its
// row, column and block. Stops at the first cell that has none.
template <typename Pick>
inline void FillOnce(Attempt& attempt, Pick pick) {
  attempt.colFree.fill(kAllDigits);
  for (int blockRow = 0; blockRow < 3; ++blockRow) {
    attempt.blockFree.fill(kAllDigits);
    for (int rowInBlock = 0; rowInBlock < 3; ++rowInBlock) {
      const int row = blockRow * 3 + rowInBlock;
      DigitSet rowFree = kAllDigits;
      for (int blockColumn = 0; blockColumn < 3; ++blockColumn) {
        DigitSet blockFree = attempt.blockFree[blockColumn];
        for (int columnInBlock = 0; columnInBlock < 3; ++columnInBlock) {
          const int column = blockColumn * 3 + columnInBlock;
          const int digit = pick(static_cast<DigitSet>(rowFree & attempt.colFree[column] & blockFree));
          if (digit == 0) {
            attempt.blockFree[blockColumn] = blockFree;
            attempt.rowFree = rowFree;
            attempt.stop = row * 9 + column;
            return;
          }
          const auto taken = static_cast<DigitSet>(~DigitBit(digit));
          rowFree &= taken;
          attempt.colFree[column] &= taken;
          blockFree &= taken;
          attempt.cells[row * 9 + column] = static_cast<std::uint8_t>(digit);
        }
        attempt.blockFree[blockColumn] = blockFree;
      }
      attempt.rowFree = rowFree;
    }
  }
  attempt.stop = kCellCount;
}

std::uint32_t ClockSeed() {
  const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

TElements::TElements() : TElements(ClockSeed()) {}

TElements::TElements(std::uint32_t seed, int maxAttempts) : random_(seed), maxAttempts_(maxAttempts) {
  Reset();
}

void TElements::Reset() {
  RowFree.fill(kAllDigits);
  ColFree.fill(kAllDigits);
  for (auto& blockColumn : BlockFree) blockColumn.fill(kAllDigits);
  for (auto& column : Grid) column.fill(0);
  complete_ = false;
}

int TElements::BlockOf(int n) { return static_cast<int>(n / 3.0 - 0.1) + 1; }

// Lemire's multiply-shift: the high half of a 32-bit draw times count, rejecting the few low halves that
// would make some results more likely than others.
inline unsigned TElements::Draw(unsigned count) {
  std::uint64_t product = static_cast<std::uint32_t>(random_()) * std::uint64_t{count};
  if (static_cast<std::uint32_t>(product) < count) {
    const std::uint32_t threshold = (0u - count) % count;  // 2^32 mod count
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = static_cast<std::uint32_t>(random_()) * std::uint64_t{count};
    }
  }
  return static_cast<unsigned>(product >> 32);
}

// A set of one digit needs no draw; the result is just as uniform.
inline int TElements::PickDigit(DigitSet set) {
  const unsigned pattern = set >> 1u;
  const unsigned count = kDigitTables.size[pattern];
  if (count <= 1) return kDigitTables.member[pattern][0];
  return kDigitTables.member[pattern][Draw(count)];
}

int TElements::RandomDigit(DigitSet set) { return PickDigit(static_cast<DigitSet>(set & kAllDigits)); }

int TElements::RandomCell(const std::bitset<81>& cells) {
  const auto count = static_cast<unsigned>(cells.count());
  if (count == 0) return 0;
  unsigned wanted = count == 1 ? 0 : Draw(count);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cells[cell] && wanted-- == 0) return cell;
  }
  return 0;  // not reached: the set has count members
}

int TElements::Generate() {
  Attempt attempt;
  int failed = 0;
  while (true) {
    FillOnce(attempt, [this](DigitSet candidates) { return PickDigit(candidates); });
    if (attempt.stop == kCellCount || failed + 1 >= maxAttempts_) break;
    ++failed;
  }

  // Hand the last attempt over to the members as if it had started from a reset grid: filled cells before
  // the stop, 0 from there on; rows and block rows already completed have no free digit left.
  const int stopRow = attempt.stop / 9;
  for (int cell = 0; cell < kCellCount; ++cell) {
    Grid[cell % 9 + 1][cell / 9 + 1] = cell < attempt.stop ? attempt.cells[cell] : 0;
  }
  for (int row = 0; row < 9; ++row) {
    RowFree[row + 1] = row < stopRow ? kNoDigits : row == stopRow ? attempt.rowFree : kAllDigits;
  }
  for (int column = 0; column < 9; ++column) ColFree[column + 1] = attempt.colFree[column];
  for (int blockColumn = 0; blockColumn < 3; ++blockColumn) {
    for (int blockRow = 0; blockRow < 3; ++blockRow) {
      const int stopBlockRow = stopRow / 3;
      BlockFree[blockColumn + 1][blockRow + 1] = blockRow < stopBlockRow    ? kNoDigits
                                                 : blockRow == stopBlockRow ? attempt.blockFree[blockColumn]
                                                                            : kAllDigits;
    }
  }
  complete_ = attempt.stop == kCellCount;
  return complete_ ? failed : 0;
}

void TElements::MakeMask(int hiddenCount) {
  Shown.fill(0);
  if (hiddenCount < 0 || hiddenCount > 80) throw std::out_of_range("Range check error");
  std::bitset<81> remaining;
  remaining.set();
  for (int shown = 0; shown < kCellCount - hiddenCount; ++shown) {
    const int cell = RandomCell(remaining);
    Shown[cell] = 1;
    remaining.reset(cell);
  }
}

bool TElements::GridComplete() const { return complete_; }

}  // namespace sudoku
