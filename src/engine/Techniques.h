// The solving techniques, each a search for its first deduction on a board; none guesses.
#pragma once

#include <bit>
#include <optional>
#include <vector>

#include "engine/Candidates.h"
#include "engine/Step.h"

namespace sudoku {

using StepFinder = std::optional<Step> (*)(const CandidateBoard&);

std::optional<Step> FindNakedSingle(const CandidateBoard& board);
std::optional<Step> FindHiddenSingle(const CandidateBoard& board);
std::optional<Step> FindPointing(const CandidateBoard& board);
std::optional<Step> FindClaiming(const CandidateBoard& board);
std::optional<Step> FindNakedPair(const CandidateBoard& board);
std::optional<Step> FindHiddenPair(const CandidateBoard& board);
std::optional<Step> FindNakedTriple(const CandidateBoard& board);
std::optional<Step> FindHiddenTriple(const CandidateBoard& board);
std::optional<Step> FindNakedQuad(const CandidateBoard& board);
std::optional<Step> FindHiddenQuad(const CandidateBoard& board);
std::optional<Step> FindXWing(const CandidateBoard& board);
std::optional<Step> FindSwordfish(const CandidateBoard& board);
std::optional<Step> FindJellyfish(const CandidateBoard& board);
std::optional<Step> FindSkyscraper(const CandidateBoard& board);
std::optional<Step> FindTwoStringKite(const CandidateBoard& board);
std::optional<Step> FindXYWing(const CandidateBoard& board);
std::optional<Step> FindXYZWing(const CandidateBoard& board);
std::optional<Step> FindWWing(const CandidateBoard& board);
std::optional<Step> FindSimpleColouring(const CandidateBoard& board);
std::optional<Step> FindXChain(const CandidateBoard& board);
std::optional<Step> FindXYChain(const CandidateBoard& board);
std::optional<Step> FindAlternatingChain(const CandidateBoard& board);

// The finder of each technique, in ladder order.
StepFinder FinderOf(Technique technique);

// Helpers shared by the technique files.
// The candidates of `digit` in cells that see every cell of `pattern` (and are none of them).
std::vector<CellDigit> EliminationsSeeingAll(const CandidateBoard& board, int digit,
                                             const std::vector<std::uint8_t>& pattern);
inline int BitCount(unsigned bits) {
  return std::popcount(bits);
}

}  // namespace sudoku
