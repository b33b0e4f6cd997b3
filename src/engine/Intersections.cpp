// Pointing (a box's digit confined to one line) and claiming (a line's digit confined to one box).
#include "engine/Techniques.h"

namespace sudoku {
namespace {

// When every place of `digit` in `unit` lies in `other` too, the digit leaves the rest of `other`.
std::optional<Step> Confined(const CandidateBoard& board, Technique technique, int unit, int other,
                             int digit) {
  Step step(technique);
  for (const int cell : UnitCells(other)) {
    if (!board.Has(cell, digit)) continue;
    const auto& units = CellUnits(cell);
    if (units[0] == unit || units[1] == unit || units[2] == unit)
      step.cells.push_back(static_cast<std::uint8_t>(cell));
    else
      step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
  }
  if (step.eliminations.empty()) return std::nullopt;
  step.units = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(other)};
  step.digits = DigitBit(digit);
  return step;
}

// The one line or box holding every place of the digit in the unit, or -1.
int CommonUnit(const CandidateBoard& board, int unit, int digit, int kind) {
  int common = -1;
  for (const int cell : UnitCells(unit)) {
    if (!board.Has(cell, digit)) continue;
    const int other = CellUnits(cell)[kind];
    if (common != -1 && common != other) return -1;
    common = other;
  }
  return common;
}

std::optional<Step> Find(const CandidateBoard& board, Technique technique, int firstUnit,
                         std::initializer_list<int> kinds) {
  for (int unit = firstUnit; unit < firstUnit + 9; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (BitCount(board.Positions(unit, digit)) < 2) continue;
      for (const int kind : kinds) {
        const int other = CommonUnit(board, unit, digit, kind);
        if (other == -1) continue;
        if (auto step = Confined(board, technique, unit, other, digit)) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> FindPointing(const CandidateBoard& board) {
  return Find(board, Technique::Pointing, BoxUnit(0), {0, 1});
}

std::optional<Step> FindClaiming(const CandidateBoard& board) {
  if (auto step = Find(board, Technique::Claiming, RowUnit(0), {2})) return step;
  return Find(board, Technique::Claiming, ColumnUnit(0), {2});
}

}  // namespace sudoku
