// Naked and hidden pairs, triples and quads: n cells of a unit sharing n digits, or n digits sharing n cells.
#include "engine/Techniques.h"

namespace sudoku {
namespace {

// One search for a subset in one unit. Members are the unit's positions (naked) or digits (hidden), each
// with its mask over the other side; a set of `size` members whose masks cover exactly `size` bits is a
// subset.
struct SubsetSearch {
  const CandidateBoard& board;
  int unit;
  int size;
  bool hidden;
  std::array<int, 9> members{};
  std::array<unsigned, 9> masks{};
  int count = 0;
  std::array<int, 9> chosen{};  // room for any depth, though subsets stop at four

  std::optional<Step> Search(int start, int depth, unsigned cover) {
    if (depth == size) return BitCount(cover) == size ? Found(cover) : std::nullopt;
    for (int i = start; i <= count - (size - depth); ++i) {
      const unsigned next = cover | masks[i];
      if (BitCount(next) > size) continue;
      chosen[depth] = i;
      if (auto step = Search(i + 1, depth + 1, next)) return step;
    }
    return std::nullopt;
  }

  std::optional<Step> Found(unsigned cover) const {
    Step step(Technique(hidden ? 2 * size + 1 : 2 * size));
    step.units.push_back(static_cast<std::uint8_t>(unit));
    const auto& cells = UnitCells(unit);
    unsigned chosenMembers = 0;
    for (int k = 0; k < size; ++k)
      chosenMembers |= 1u << members[chosen[k]];
    // Naked: chosen members are positions, cover is digits (bit d-1). Hidden: the other way round.
    const unsigned positions = hidden ? cover : chosenMembers;
    const unsigned digitBits = hidden ? chosenMembers : cover;
    for (int i = 0; i < 9; ++i) {
      const int cell = cells[i];
      const bool inPattern = (positions >> i & 1) != 0;
      if (inPattern) step.cells.push_back(static_cast<std::uint8_t>(cell));
      for (int digit = 1; digit <= 9; ++digit) {
        const bool patternDigit = (digitBits >> (digit - 1) & 1) != 0;
        if (board.Has(cell, digit) && inPattern != patternDigit && (hidden ? inPattern : !inPattern))
          step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
      }
    }
    if (step.eliminations.empty()) return std::nullopt;
    step.digits = static_cast<DigitSet>(digitBits << 1);
    return step;
  }
};

std::optional<Step> FindSubset(const CandidateBoard& board, int size, bool hidden) {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    SubsetSearch search{board, unit, size, hidden};
    int open = 0;
    for (int member = 0; member < 9; ++member) {
      const unsigned mask = hidden ? board.Positions(unit, member + 1)
                                   : static_cast<unsigned>(board.Candidates(UnitCells(unit)[member]) >> 1);
      if (mask != 0) ++open;
      if (BitCount(mask) < 2 || BitCount(mask) > size) continue;
      search.members[search.count] = member;
      search.masks[search.count++] = mask;
    }
    // A subset as large as the unit's open cells removes nothing.
    if (open <= size || search.count < size) continue;
    if (auto step = search.Search(0, 0, 0)) return step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> FindNakedPair(const CandidateBoard& board) {
  return FindSubset(board, 2, false);
}
std::optional<Step> FindHiddenPair(const CandidateBoard& board) {
  return FindSubset(board, 2, true);
}
std::optional<Step> FindNakedTriple(const CandidateBoard& board) {
  return FindSubset(board, 3, false);
}
std::optional<Step> FindHiddenTriple(const CandidateBoard& board) {
  return FindSubset(board, 3, true);
}
std::optional<Step> FindNakedQuad(const CandidateBoard& board) {
  return FindSubset(board, 4, false);
}
std::optional<Step> FindHiddenQuad(const CandidateBoard& board) {
  return FindSubset(board, 4, true);
}

}  // namespace sudoku
