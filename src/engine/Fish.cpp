// X-Wing, Swordfish and Jellyfish: a digit's places in n rows confined to n columns (or the other way round),
// so the digit leaves the rest of those columns.
#include "engine/Techniques.h"

namespace sudoku {
namespace {

struct FishSearch {
  const CandidateBoard& board;
  int digit;
  int size;
  int baseFirst;   // the first unit of the base lines: rows (0) or columns (9)
  int coverFirst;  // the other kind
  std::array<unsigned, 9> masks{};
  std::array<int, 9> chosen{};  // room for any depth, though fish stop at four lines

  std::optional<Step> Search(int start, int depth, unsigned cover) {
    if (depth == size) return BitCount(cover) == size ? Found(cover) : std::nullopt;
    for (int line = start; line <= 9 - (size - depth); ++line) {
      const unsigned mask = masks[line];
      if (BitCount(mask) < 2 || BitCount(mask) > size || BitCount(cover | mask) > size) continue;
      chosen[depth] = line;
      if (auto step = Search(line + 1, depth + 1, cover | mask)) return step;
    }
    return std::nullopt;
  }

  std::optional<Step> Found(unsigned cover) const {
    Step step(Technique(static_cast<int>(Technique::XWing) + size - 2));
    unsigned baseLines = 0;
    for (int k = 0; k < size; ++k)
      baseLines |= 1u << chosen[k];
    for (int coverLine = 0; coverLine < 9; ++coverLine) {
      if ((cover >> coverLine & 1) == 0) continue;
      const auto& cells = UnitCells(coverFirst + coverLine);
      for (int i = 0; i < 9; ++i) {
        if (!board.Has(cells[i], digit)) continue;
        if ((baseLines >> i & 1) != 0)
          step.cells.push_back(cells[i]);
        else
          step.eliminations.push_back({cells[i], static_cast<std::uint8_t>(digit)});
      }
    }
    if (step.eliminations.empty()) return std::nullopt;
    for (int k = 0; k < size; ++k)
      step.units.push_back(static_cast<std::uint8_t>(baseFirst + chosen[k]));
    for (int coverLine = 0; coverLine < 9; ++coverLine)
      if ((cover >> coverLine & 1) != 0)
        step.units.push_back(static_cast<std::uint8_t>(coverFirst + coverLine));
    step.digits = DigitBit(digit);
    return step;
  }
};

std::optional<Step> FindFish(const CandidateBoard& board, int size) {
  for (int digit = 1; digit <= 9; ++digit) {
    for (const int baseFirst : {RowUnit(0), ColumnUnit(0)}) {
      FishSearch search{board, digit, size, baseFirst, baseFirst == RowUnit(0) ? ColumnUnit(0) : RowUnit(0)};
      for (int line = 0; line < 9; ++line)
        search.masks[line] = board.Positions(baseFirst + line, digit);
      if (auto step = search.Search(0, 0, 0)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> FindXWing(const CandidateBoard& board) {
  return FindFish(board, 2);
}
std::optional<Step> FindSwordfish(const CandidateBoard& board) {
  return FindFish(board, 3);
}
std::optional<Step> FindJellyfish(const CandidateBoard& board) {
  return FindFish(board, 4);
}

}  // namespace sudoku
