// A board as a player pencils it: placing a digit and removing candidates.
#include "engine/Candidates.h"

namespace sudoku {

namespace {

// The cell's position 0..8 within its row, column and box.
constexpr std::array<int, 3> PlacesInUnits(int cell) {
  // The order must match CellUnits, since Drop pairs the two by index. Row 1, column 5, counted
  // from 0, gives {5, 1, 5}.
  return {ColumnOf(cell), RowOf(cell), RowOf(cell) % 3 * 3 + ColumnOf(cell) % 3};
}

}  // namespace

CandidateBoard::CandidateBoard() {
  candidates_.fill(kAllDigits);
  for (auto& unit : positions_) {
    unit.fill(0x1FF);
    // Digits index this array directly, so slot 0 stands for no digit and has no places.
    unit[0] = 0;
  }
}

// Clears the candidate in both views, by cell and by unit, so that Has and Positions keep
// agreeing.
void CandidateBoard::Drop(int cell, int digit) {
  candidates_[cell] = WithoutDigit(candidates_[cell], digit);
  const auto places = PlacesInUnits(cell);
  const auto& units = CellUnits(cell);
  for (int k = 0; k < 3; ++k)
    positions_[units[k]][digit] &= static_cast<std::uint16_t>(~(1u << places[k]));
}

bool CandidateBoard::Load(const SudokuBoard& puzzle) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int digit = puzzle[cell];
    if (digit == 0) continue;
    // Has fails here when an earlier given in a peer cell had the same digit.
    if (digit > 9 || !Has(cell, digit)) return false;
    Place(cell, digit);
  }
  return true;
}

void CandidateBoard::Place(int cell, int digit) {
  values_[cell] = static_cast<std::uint8_t>(digit);
  // The placed digit goes too, so Positions counts only empty cells.
  for (int other = 1; other <= 9; ++other)
    if (Has(cell, other)) Drop(cell, other);
  --emptyCount_;
  for (const int peer : Peers(cell))
    if (Has(peer, digit)) Drop(peer, digit);
}

bool CandidateBoard::Eliminate(int cell, int digit) {
  if (!Has(cell, digit)) return false;
  Drop(cell, digit);
  return true;
}

bool CandidateBoard::Broken() const {
  for (int cell = 0; cell < kCellCount; ++cell)
    if (values_[cell] == 0 && candidates_[cell] == kNoDigits) return true;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    // Placed cells hold no candidates, so their value counts towards the union instead.
    DigitSet covered = kNoDigits;
    for (const int cell : UnitCells(unit))
      covered |= values_[cell] != 0 ? DigitBit(values_[cell]) : candidates_[cell];
    if (covered != kAllDigits) return true;
  }
  return false;
}

}  // namespace sudoku
