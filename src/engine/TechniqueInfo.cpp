// The techniques' names for the tool and their scores on the grading scale.
//
// The scale rates how hard a deduction is to see, in tenths, from 1.0 to 6.0, in the spirit of the public
// analysers' ratings: singles score lowest (1.0 to 1.2), intersections below 2, subsets 2.5 to 3.7 growing
// with their size and hidden above naked, fish 3.8 to 4.3, the short single-digit patterns and wings 4.4
// to 4.9, colouring 5.0, chains 5.5 and above. A puzzle's score is its hardest step's score.
#include <array>

#include "engine/Step.h"

namespace sudoku {
namespace {

struct TechniqueInfo {
  std::string_view key;
  int score;
};

constexpr std::array<TechniqueInfo, kTechniqueCount> kInfo{{
    {"naked-single", 10},      {"hidden-single", 12}, {"pointing", 17},
    {"claiming", 19},          {"naked-pair", 25},    {"hidden-pair", 27},
    {"naked-triple", 30},      {"hidden-triple", 32}, {"naked-quad", 35},
    {"hidden-quad", 37},       {"x-wing", 38},        {"swordfish", 40},
    {"jellyfish", 43},         {"skyscraper", 44},    {"2-string-kite", 45},
    {"xy-wing", 46},           {"xyz-wing", 48},      {"w-wing", 49},
    {"simple-colouring", 50},  {"x-chain", 55},       {"xy-chain", 58},
    {"alternating-chain", 60},
}};

}  // namespace

std::string_view TechniqueKey(Technique technique) {
  return kInfo[static_cast<int>(technique)].key;
}
int TechniqueScore(Technique technique) {
  return kInfo[static_cast<int>(technique)].score;
}

}  // namespace sudoku
