// Naked single (a cell with one candidate) and hidden single (a digit with one place in a unit).
#include "engine/Techniques.h"

namespace sudoku {

std::optional<Step> FindNakedSingle(const CandidateBoard& board) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitSet candidates = board.Candidates(cell);
    if (board.Value(cell) != 0 || BitCount(candidates) != 1) continue;
    const int digit = std::countr_zero(static_cast<unsigned>(candidates));
    Step step(Technique::NakedSingle);
    step.placements.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = candidates;
    return step;
  }
  return std::nullopt;
}

// Boxes first, then rows and columns: a player scans boxes most easily.
std::optional<Step> FindHiddenSingle(const CandidateBoard& board) {
  static constexpr int kOrder[3] = {18, 0, 9};
  for (const int first : kOrder) {
    for (int unit = first; unit < first + 9; ++unit) {
      for (int digit = 1; digit <= 9; ++digit) {
        const unsigned positions = board.Positions(unit, digit);
        if (BitCount(positions) != 1) continue;
        const int cell = UnitCells(unit)[std::countr_zero(positions)];
        Step step(Technique::HiddenSingle);
        step.placements.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
        step.cells.push_back(static_cast<std::uint8_t>(cell));
        step.units.push_back(static_cast<std::uint8_t>(unit));
        step.digits = DigitBit(digit);
        return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace sudoku
