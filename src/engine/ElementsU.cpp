// The puzzle generator: a random completely filled grid and a random set of shown cells.
#include "engine/ElementsU.h"

#include <bit>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "util/CellCount.h"

namespace sudoku {
namespace {

// Marks a set of two or more digits in the table of one-member sets.
constexpr DigitSet kMany = 0xFFFF;

// A digit set has nine meaningful bits, so its size and its k-th member come from 512-entry tables
// indexed by the set shifted right by one (bit 0 is never a digit). The sets of at most one digit, which
// need no draw, are answered by one look-up indexed by the set itself.
struct DigitTables {
  std::array<DigitSet, 1024> single{};  // by the set itself: its only member's bit, 0 when empty, else kMany
  std::array<std::uint8_t, 512> size{};
  std::array<std::array<DigitSet, 9>, 512> member{};  // bits of the members, ascending; 0 for none
  std::array<std::uint8_t, 10> byteRejectBelow{};     // 256 mod count
};

constexpr DigitTables MakeDigitTables() {
  DigitTables tables;
  for (int pattern = 0; pattern < 512; ++pattern) {
    int count = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      if ((pattern >> (digit - 1)) & 1) tables.member[pattern][count++] = DigitBit(digit);
    }
    tables.size[pattern] = static_cast<std::uint8_t>(count);
    // Bit 0 is not a digit: both sets that differ only there get the same entry.
    tables.single[pattern << 1] = tables.single[(pattern << 1) | 1] =
        count <= 1 ? tables.member[pattern][0] : kMany;
  }
  for (int count = 1; count <= 9; ++count) {
    tables.byteRejectBelow[count] = static_cast<std::uint8_t>(256 % count);
  }
  return tables;
}

constexpr DigitTables kDigitTables = MakeDigitTables();

// Exact uniform draws for 2..9 choices, one byte of a 32-bit draw each, and the digit pick built on them.
// Lemire's multiply-shift on 8 bits: the high byte of byte times count, rejecting low bytes under
// 256 mod count, which would make some results more likely than others.
class DigitDraws {
 public:
  DigitDraws(RandomSource& source, std::uint64_t bytes) : source_(source), bytes_(bytes) {}

  std::uint64_t Bytes() const { return bytes_; }

  // The bit of a uniformly random member of a set within {1..9}, 0 for the empty set. A set of one
  // digit needs no draw; the result is just as uniform.
  DigitSet PickBit(DigitSet set) {
    const DigitSet single = kDigitTables.single[set];
    if (single != kMany) return single;
    const unsigned pattern = set >> 1u;
    return kDigitTables.member[pattern][Draw(kDigitTables.size[pattern])];
  }

 private:
  // The common case inline: a byte is at hand and is not rejected.
  unsigned Draw(unsigned count) {
    if (bytes_ >= 0x100) [[likely]] {
      const unsigned product = static_cast<unsigned>(bytes_ & 0xFF) * count;
      if ((product & 0xFF) >= kDigitTables.byteRejectBelow[count]) [[likely]] {
        bytes_ >>= 8;
        return product >> 8;
      }
    }
    const Drawn drawn = DrawSlowly(source_, bytes_, count);
    bytes_ = drawn.bytes;
    return drawn.value;
  }

  struct Drawn {
    unsigned value;
    std::uint64_t bytes;
  };

  // Out of line, and with the bytes passed by value, so that the call of the source costs the inline path
  // neither registers nor a trip through memory.
  [[gnu::noinline]] static Drawn DrawSlowly(RandomSource& source, std::uint64_t bytes, unsigned count) {
    while (true) {
      if (bytes < 0x100) bytes = static_cast<std::uint32_t>(source()) | (std::uint64_t{1} << 32);
      const unsigned product = static_cast<unsigned>(bytes & 0xFF) * count;
      bytes >>= 8;
      if ((product & 0xFF) >= kDigitTables.byteRejectBelow[count]) return {product >> 8, bytes};
    }
  }

  RandomSource& source_;
  std::uint64_t bytes_;
};

// The digits still free during an attempt.
struct FreeSets {
  std::array<DigitSet, 9> column;
  std::array<DigitSet, 3> block;  // the blocks of the current block row
  DigitSet row;                   // the current row
};

// What an attempt leaves: the bit of each placed digit (row-major, valid before `stop`), the free sets and
// the cell with no free digit, or 81 when the grid is full.
struct Attempt {
  std::array<DigitSet, kCellCount> cells;
  FreeSets free;
  int stop;
};

// One cell, its column known at compile time: a random digit still free in its row, column and block, or
// false when there is none.
template <int Column>
inline bool FillCell(FreeSets& free, DigitSet* rowCells, DigitDraws& draws) {
  constexpr int blockColumn = Column / 3;
  const DigitSet bit = draws.PickBit(
      static_cast<DigitSet>(free.row & std::get<Column>(free.column) & std::get<blockColumn>(free.block)));
  if (bit == 0) return false;
  // The digit is free in all three sets, so toggling its bit removes it.
  free.row ^= bit;
  std::get<Column>(free.column) ^= bit;
  std::get<blockColumn>(free.block) ^= bit;
  rowCells[Column] = bit;
  return true;
}

// One row, left to right, unrolled over its nine cells; the first column with no free digit, or 9.
template <int... Columns>
inline int FillRow(FreeSets& free, DigitSet* rowCells, DigitDraws& draws,
                   std::integer_sequence<int, Columns...>) {
  free.row = kAllDigits;
  int stop = 9;
  static_cast<void>(((FillCell<Columns>(free, rowCells, draws) || (stop = Columns, false)) && ...));
  return stop;
}

// One attempt from an empty grid: rows top to bottom; stops at the first cell that has no free digit.
// The free sets live in a local of their own during the attempt, indexed only by constants, so that the
// compiler can keep them in registers.
inline void FillOnce(Attempt& attempt, DigitDraws& draws) {
  FreeSets free;
  free.column = {kAllDigits, kAllDigits, kAllDigits, kAllDigits, kAllDigits,
                 kAllDigits, kAllDigits, kAllDigits, kAllDigits};
  attempt.stop = kCellCount;
  for (int row = 0; row < 9; ++row) {
    if (row % 3 == 0) free.block = {kAllDigits, kAllDigits, kAllDigits};
    const int stopColumn =
        FillRow(free, &attempt.cells[row * 9], draws, std::make_integer_sequence<int, 9>());
    if (stopColumn < 9) {
      attempt.stop = row * 9 + stopColumn;
      break;
    }
  }
  attempt.free = free;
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
  for (auto& blockColumn : BlockFree)
    blockColumn.fill(kAllDigits);
  for (auto& column : Grid)
    column.fill(0);
  complete_ = false;
}

int TElements::BlockOf(int n) {
  return static_cast<int>(n / 3.0 - 0.1) + 1;
}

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

int TElements::RandomDigit(DigitSet set) {
  DigitDraws draws(random_, randomBytes_);
  const DigitSet bit = draws.PickBit(static_cast<DigitSet>(set & kAllDigits));
  randomBytes_ = draws.Bytes();
  return bit == 0 ? 0 : std::countr_zero(static_cast<unsigned>(bit));
}

int TElements::RandomCell(const std::bitset<kCellCount>& cells) {
  const auto count = static_cast<unsigned>(cells.count());
  if (count == 0) return 0;
  unsigned wanted = count == 1 ? 0 : Draw(count);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cells[cell] && wanted-- == 0) return cell;
  }
  return 0;  // not reached: the set has count members
}

int TElements::Generate() {
  // The attempts work on locals: byte stores into Grid could alias any member, which would keep the
  // compiler from holding the free sets in registers.
  Attempt attempt;
  DigitDraws draws(random_, randomBytes_);
  int failed = 0;
  while (true) {
    FillOnce(attempt, draws);
    if (attempt.stop == kCellCount || failed + 1 >= maxAttempts_) break;
    ++failed;
  }
  randomBytes_ = draws.Bytes();

  // Hand the last attempt over to the members as if it had started from a reset grid: filled cells before
  // the stop, 0 from there on; rows and block rows already completed have no free digit left.
  const int stopRow = attempt.stop / 9;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int digit = cell < attempt.stop ? std::countr_zero(static_cast<unsigned>(attempt.cells[cell])) : 0;
    Grid[cell % 9 + 1][cell / 9 + 1] = static_cast<std::uint8_t>(digit);
  }
  for (int row = 0; row < 9; ++row) {
    RowFree[row + 1] = row < stopRow ? kNoDigits : row == stopRow ? attempt.free.row : kAllDigits;
  }
  for (int column = 0; column < 9; ++column)
    ColFree[column + 1] = attempt.free.column[column];
  const int stopBlockRow = stopRow / 3;
  for (int blockColumn = 0; blockColumn < 3; ++blockColumn) {
    for (int blockRow = 0; blockRow < 3; ++blockRow) {
      BlockFree[blockColumn + 1][blockRow + 1] = blockRow < stopBlockRow    ? kNoDigits
                                                 : blockRow == stopBlockRow ? attempt.free.block[blockColumn]
                                                                            : kAllDigits;
    }
  }
  complete_ = attempt.stop == kCellCount;
  return complete_ ? failed : 0;
}

void TElements::MakeMask(int hiddenCount) {
  Shown.fill(0);
  if (hiddenCount < 0 || hiddenCount > 80) throw std::out_of_range("Range check error");
  std::bitset<kCellCount> remaining;
  remaining.set();
  for (int shown = 0; shown < kCellCount - hiddenCount; ++shown) {
    const int cell = RandomCell(remaining);
    Shown[cell] = 1;
    remaining.reset(cell);
  }
}

bool TElements::GridComplete() const {
  return complete_;
}

}  // namespace sudoku
