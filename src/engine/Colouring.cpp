// Simple colouring: a digit's strong links coloured in two alternating colours, one of which holds the digit.
#include <algorithm>

#include "engine/Techniques.h"

namespace sudoku {
namespace {

constexpr std::int8_t kUncoloured = -1;

struct Colouring {
  std::array<std::int8_t, kCellCount> colour{};
  std::array<std::int8_t, kCellCount> component{};
  std::vector<std::uint8_t> order;  // every coloured cell, component by component
};

// The other place of the digit in each of the cell's units where it has exactly two.
template <typename Visit>
void ForEachConjugate(const CandidateBoard& board, int cell, int digit, Visit visit) {
  for (const int unit : CellUnits(cell)) {
    const unsigned positions = board.Positions(unit, digit);
    if (BitCount(positions) != 2) continue;
    for (const int other : UnitCells(unit))
      if (other != cell && board.Has(other, digit)) visit(other);
  }
}

Colouring ColourDigit(const CandidateBoard& board, int digit) {
  Colouring result;
  result.colour.fill(kUncoloured);
  result.component.fill(kUncoloured);
  std::int8_t components = 0;
  for (int start = 0; start < kCellCount; ++start) {
    if (!board.Has(start, digit) || result.colour[start] != kUncoloured) continue;
    std::size_t head = result.order.size();
    result.order.push_back(static_cast<std::uint8_t>(start));
    result.colour[start] = 0;
    result.component[start] = components;
    for (; head < result.order.size(); ++head) {
      const int cell = result.order[head];
      ForEachConjugate(board, cell, digit, [&](int other) {
        if (result.colour[other] != kUncoloured) return;
        result.colour[other] = static_cast<std::int8_t>(1 - result.colour[cell]);
        result.component[other] = components;
        result.order.push_back(static_cast<std::uint8_t>(other));
      });
    }
    ++components;
  }
  return result;
}

std::optional<Step> ComponentStep(const CandidateBoard& board, const Colouring& colouring, int digit,
                                  int component) {
  Step step(Technique::SimpleColouring);
  step.digits = DigitBit(digit);
  std::array<std::vector<std::uint8_t>, 2> sides;
  for (const int cell : colouring.order)
    if (colouring.component[cell] == component)
      sides[colouring.colour[cell]].push_back(static_cast<std::uint8_t>(cell));
  if (sides[1].empty()) return std::nullopt;
  for (const auto& side : sides) {
    // Two cells of one colour that see each other: that colour cannot hold the digit.
    for (std::size_t i = 0; i < side.size() && step.eliminations.empty(); ++i)
      for (std::size_t j = i + 1; j < side.size(); ++j)
        if (Sees(side[i], side[j])) {
          for (const auto cell : side)
            step.eliminations.push_back({cell, static_cast<std::uint8_t>(digit)});
          break;
        }
  }
  if (step.eliminations.empty()) {
    // A cell outside that sees both colours loses the digit, for one colour holds it.
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (!board.Has(cell, digit) || colouring.component[cell] == component) continue;
      bool seesA = false, seesB = false;
      for (const auto c : sides[0])
        seesA = seesA || Sees(cell, c);
      for (const auto c : sides[1])
        seesB = seesB || Sees(cell, c);
      if (seesA && seesB)
        step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    }
  }
  if (step.eliminations.empty()) return std::nullopt;
  step.cells = sides[0];
  step.cells.insert(step.cells.end(), sides[1].begin(), sides[1].end());
  return step;
}

}  // namespace

std::optional<Step> FindSimpleColouring(const CandidateBoard& board) {
  for (int digit = 1; digit <= 9; ++digit) {
    const Colouring colouring = ColourDigit(board, digit);
    int components = 0;
    for (const auto c : colouring.component)
      components = std::max(components, c + 1);
    for (int component = 0; component < components; ++component)
      if (auto step = ComponentStep(board, colouring, digit, component)) return step;
  }
  return std::nullopt;
}

}  // namespace sudoku
