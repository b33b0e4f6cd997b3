// XY-Wing, XYZ-Wing and W-Wing: bivalue cells around a pivot or a strong link that force one digit out.
#include "engine/Techniques.h"

namespace sudoku {
namespace {

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}

// A DigitSet keeps digit d in bit d, so the index of the lowest set bit is the digit itself. For a
// set of two digits this gives the smaller one, which FindWWing relies on: {3, 7} has bits 3 and 7
// set and yields 3.
int OnlyDigit(DigitSet set) {
  return std::countr_zero(static_cast<unsigned>(set));
}

// `pattern` is what the step shows, while `seenBy` holds just the cells that an elimination must
// see. A pattern that removes nothing comes back as nullopt, so the callers go on searching
// instead of reporting a step without effect.
std::optional<Step> Wing(const CandidateBoard& board, Technique technique, int digit,
                         std::vector<std::uint8_t> pattern, std::vector<std::uint8_t> seenBy) {
  Step step(technique);
  step.eliminations = EliminationsSeeingAll(board, digit, seenBy);
  if (step.eliminations.empty()) return std::nullopt;
  step.cells = std::move(pattern);
  step.digits = DigitBit(digit);
  return step;
}

// Pincers: bivalue peers of the pivot that share one digit of the pivot's each, and a third digit together.
std::optional<Step> FindWingAt(const CandidateBoard& board, int pivot, bool xyz) {
  const DigitSet pivotSet = board.Candidates(pivot);
  for (const int a : Peers(pivot)) {
    const DigitSet setA = board.Candidates(a);
    // For an XY-Wing the pincer has one digit inside the pivot and one outside it; for an XYZ-Wing
    // both its digits lie in the pivot's three.
    if (BitCount(setA) != 2 || BitCount(setA & pivotSet) != (xyz ? 2 : 1) || setA == pivotSet) continue;
    for (const int b : Peers(pivot)) {
      const DigitSet setB = board.Candidates(b);
      // Requiring b > a visits each pair of pincers once.
      if (b <= a || BitCount(setB) != 2 || setB == setA || BitCount(setB & pivotSet) != (xyz ? 2 : 1))
        continue;
      const DigitSet shared = setA & setB;
      if (BitCount(shared) != 1) continue;
      // XYZ example: pivot {1,2,3} with pincers {1,3} and {2,3} shares 3, and their union is the
      // pivot's set. XY example: pivot {1,2} with {1,3} and {2,3} shares 3, which the pivot lacks,
      // and the union covers both 1 and 2, so either value of the pivot forces 3 into one pincer.
      if (xyz ? (setA | setB) != pivotSet
              : (shared & pivotSet) != 0 || ((setA | setB) & pivotSet) != pivotSet)
        continue;
      const int digit = OnlyDigit(shared);
      std::vector<std::uint8_t> pattern{Byte(pivot), Byte(a), Byte(b)};
      // An XYZ pivot can hold the shared digit itself, so an eliminated candidate must see all
      // three cells; an XY pivot cannot, so seeing the two pincers is enough.
      auto seenBy = xyz ? pattern : std::vector<std::uint8_t>{Byte(a), Byte(b)};
      if (auto step = Wing(board, xyz ? Technique::XYZWing : Technique::XYWing, digit, pattern, seenBy))
        return step;
    }
  }
  return std::nullopt;
}

std::optional<Step> FindWing(const CandidateBoard& board, bool xyz) {
  for (int pivot = 0; pivot < kCellCount; ++pivot) {
    if (BitCount(board.Candidates(pivot)) != (xyz ? 3 : 2)) continue;
    if (auto step = FindWingAt(board, pivot, xyz)) return step;
  }
  return std::nullopt;
}

// A unit where `digit`'s two places see `p` and `q` one each: one of p, q then holds the other digit.
std::optional<Step> BridgeOf(const CandidateBoard& board, int p, int q, int digit, int other) {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    const unsigned positions = board.Positions(unit, digit);
    if (BitCount(positions) != 2) continue;
    const auto& cells = UnitCells(unit);
    const int a = cells[std::countr_zero(positions)];
    const int b = cells[31 - std::countl_zero(positions)];
    // The link's two places must be cells other than p and q. If p and q both held `digit`,
    // neither place could take it and the unit would have none left.
    if (a == p || a == q || b == p || b == q) continue;
    // Either end of the link may be the one near p, so both assignments are tried.
    for (const auto& [nearP, nearQ] : {std::pair{a, b}, std::pair{b, a}}) {
      if (!Sees(nearP, p) || !Sees(nearQ, q)) continue;
      auto step = Wing(board, Technique::WWing, other, {Byte(p), Byte(nearP), Byte(nearQ), Byte(q)},
                       {Byte(p), Byte(q)});
      if (!step) continue;
      step->units.push_back(Byte(unit));
      // Wing records just the eliminated digit; the linking digit is added here so that the step
      // names both.
      step->digits |= DigitBit(digit);
      return step;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> FindXYWing(const CandidateBoard& board) {
  return FindWing(board, false);
}
std::optional<Step> FindXYZWing(const CandidateBoard& board) {
  return FindWing(board, true);
}

std::optional<Step> FindWWing(const CandidateBoard& board) {
  for (int p = 0; p < kCellCount; ++p) {
    const DigitSet pair = board.Candidates(p);
    if (BitCount(pair) != 2) continue;
    for (int q = p + 1; q < kCellCount; ++q) {
      // Two cells with the same pair that see each other are already a naked pair, so only
      // unconnected ones are of interest.
      if (board.Candidates(q) != pair || Sees(p, q)) continue;
      const int low = OnlyDigit(pair);
      const int high = 31 - std::countl_zero(static_cast<unsigned>(pair));
      // Either digit of the pair may form the link, and the other is then the one removed, so both
      // roles are tried.
      if (auto step = BridgeOf(board, p, q, low, high)) return step;
      if (auto step = BridgeOf(board, p, q, high, low)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace sudoku
