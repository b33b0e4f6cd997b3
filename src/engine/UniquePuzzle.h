// A new puzzle with exactly one solution: a generated grid and a mask that keeps the solution unique.
#pragma once

#include "engine/ElementsU.h"

namespace sudoku {

// What making one puzzle took, for tests and the benchmark.
struct UniquePuzzleReport {
  bool Unique = false;  // false only when the fallback to a plain random mask was taken
  int Grids = 0;        // grids generated
  int Orders = 0;       // visiting orders tried, over all grids
  int SolverCalls = 0;
};

// Grids tried before giving up, and visiting orders tried on each grid. Counts up to 54 hidden cells (the
// hardest difficulty) succeed with the first order almost always; the bounds only stop a count that no
// puzzle can reach (a puzzle with one solution shows at least 17 digits).
inline constexpr int kUniqueGridAttempts = 16;
inline constexpr int kUniqueOrdersPerGrid = 8;

// Generate on `elements`, then a mask in Shown that hides exactly `hiddenCount` cells and leaves the shown
// digits of Grid with exactly one solution: the cells are visited in a random order and each is hidden
// only when the puzzle keeps one solution without it. When an order ends short of the count, another
// order is tried, then another grid. Should every try fall short, the last complete grid gets a plain
// MakeMask, so the count of hidden cells always holds. A count outside 0..80 throws std::out_of_range
// after Shown has been cleared, as MakeMask does. Every random draw comes from `elements`.
UniquePuzzleReport MakeUniquePuzzle(TElements& elements, int hiddenCount);

}  // namespace sudoku
