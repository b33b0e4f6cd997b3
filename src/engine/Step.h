// One deduction as a value: the technique, what it places and removes, and the pattern that proves it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "util/DigitSet.h"

namespace sudoku {

// The techniques in the order the ladder tries them, simplest first.
enum class Technique : std::uint8_t {
  NakedSingle,
  HiddenSingle,
  Pointing,
  Claiming,
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  NakedQuad,
  HiddenQuad,
  XWing,
  Swordfish,
  Jellyfish,
  Skyscraper,
  TwoStringKite,
  XYWing,
  XYZWing,
  WWing,
  SimpleColouring,
  XChain,
  XYChain,
  AlternatingChain,
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::AlternatingChain) + 1;

struct CellDigit {
  std::uint8_t cell = 0;
  std::uint8_t digit = 0;
  friend bool operator==(const CellDigit&, const CellDigit&) = default;
};

struct Step {
  Step() = default;
  explicit Step(Technique kind) : technique(kind) {}

  Technique technique = Technique::NakedSingle;
  std::vector<CellDigit> placements;
  std::vector<CellDigit> eliminations;
  // The pattern: its cells and units (numbered as in Houses.h) in the order an explanation names them,
  // and the digits it is about.
  std::vector<std::uint8_t> cells;
  std::vector<std::uint8_t> units;
  DigitSet digits = kNoDigits;
  // A chain's candidates from one end to the other; links alternate strong (first) and weak.
  std::vector<CellDigit> chain;
};

// The technique's name for the command-line tool: English, lower case, words joined by hyphens.
std::string_view TechniqueKey(Technique technique);
// The technique's score in tenths on the grading scale (see TechniqueInfo.cpp): 10 for a naked single up to
// 60 for an alternating chain.
int TechniqueScore(Technique technique);

}  // namespace sudoku
