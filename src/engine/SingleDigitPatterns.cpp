// Skyscraper and 2-String Kite: two strong links of one digit joined so that one of their far ends holds it.
#include "engine/Techniques.h"

namespace sudoku {
namespace {

// A unit where the digit has exactly two places: a strong link.
struct Link {
  int unit;
  std::uint8_t a;
  std::uint8_t b;
};

std::vector<Link> StrongLinks(const CandidateBoard& board, int digit, int firstUnit, int lastUnit) {
  std::vector<Link> links;
  for (int unit = firstUnit; unit <= lastUnit; ++unit) {
    const unsigned positions = board.Positions(unit, digit);
    if (BitCount(positions) != 2) continue;
    const auto& cells = UnitCells(unit);
    links.push_back({unit, cells[std::countr_zero(positions)], cells[31 - std::countl_zero(positions)]});
  }
  return links;
}

// Far ends `farA` and `farB` of two links whose near ends see each other: one far end holds the digit.
std::optional<Step> Joined(const CandidateBoard& board, Technique technique, int digit, const Link& first,
                           const Link& second, std::uint8_t farA, std::uint8_t nearA, std::uint8_t nearB,
                           std::uint8_t farB) {
  Step step(technique);
  step.eliminations = EliminationsSeeingAll(board, digit, {farA, farB});
  if (step.eliminations.empty()) return std::nullopt;
  step.cells = {farA, nearA, nearB, farB};
  step.units = {static_cast<std::uint8_t>(first.unit), static_cast<std::uint8_t>(second.unit)};
  step.digits = DigitBit(digit);
  return step;
}

// Two parallel links sharing one line through their near ends (which see each other), far ends apart.
std::optional<Step> FindSkyscraperIn(const CandidateBoard& board, int digit, int firstUnit) {
  const auto links = StrongLinks(board, digit, firstUnit, firstUnit + 8);
  const bool rows = firstUnit == RowUnit(0);
  auto across = [rows](int cell) { return rows ? ColumnOf(cell) : RowOf(cell); };
  for (std::size_t i = 0; i < links.size(); ++i) {
    for (std::size_t j = i + 1; j < links.size(); ++j) {
      for (int flip = 0; flip < 4; ++flip) {
        const Link& p = links[i];
        const Link& q = links[j];
        const std::uint8_t nearA = flip & 1 ? p.b : p.a, farA = flip & 1 ? p.a : p.b;
        const std::uint8_t nearB = flip & 2 ? q.b : q.a, farB = flip & 2 ? q.a : q.b;
        if (across(nearA) != across(nearB) || across(farA) == across(farB)) continue;
        if (auto step = Joined(board, Technique::Skyscraper, digit, p, q, farA, nearA, nearB, farB))
          return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<CellDigit> EliminationsSeeingAll(const CandidateBoard& board, int digit,
                                             const std::vector<std::uint8_t>& pattern) {
  std::vector<CellDigit> eliminations;
  for (const int cell : Peers(pattern.front())) {
    if (!board.Has(cell, digit)) continue;
    bool seesAll = true;
    for (const int other : pattern)
      seesAll = seesAll && Sees(cell, other);
    if (seesAll) eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
  }
  return eliminations;
}

std::optional<Step> FindSkyscraper(const CandidateBoard& board) {
  for (int digit = 1; digit <= 9; ++digit) {
    if (auto step = FindSkyscraperIn(board, digit, RowUnit(0))) return step;
    if (auto step = FindSkyscraperIn(board, digit, ColumnUnit(0))) return step;
  }
  return std::nullopt;
}

// A row link and a column link with one end of each in the same box (different cells).
std::optional<Step> FindTwoStringKite(const CandidateBoard& board) {
  for (int digit = 1; digit <= 9; ++digit) {
    const auto rows = StrongLinks(board, digit, RowUnit(0), RowUnit(8));
    const auto columns = StrongLinks(board, digit, ColumnUnit(0), ColumnUnit(8));
    for (const Link& row : rows) {
      for (const Link& column : columns) {
        for (int flip = 0; flip < 4; ++flip) {
          const std::uint8_t nearA = flip & 1 ? row.b : row.a, farA = flip & 1 ? row.a : row.b;
          const std::uint8_t nearB = flip & 2 ? column.b : column.a, farB = flip & 2 ? column.a : column.b;
          if (nearA == nearB || farA == farB || nearA == farB || farA == nearB) continue;
          if (BoxOf(nearA) != BoxOf(nearB) || BoxOf(farA) == BoxOf(nearA) || BoxOf(farB) == BoxOf(nearB))
            continue;
          if (auto step =
                  Joined(board, Technique::TwoStringKite, digit, row, column, farA, nearA, nearB, farB))
            return step;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace sudoku
