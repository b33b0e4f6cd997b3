// Puzzles with exactly one solution: the count of hidden cells, uniqueness, repeatability, the bounds.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Solver.h"
#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

// Generates puzzles from fixed seeds and checks how many cells are hidden and how many solutions
// the shown digits allow. The helpers turn a TElements into a flat board of 81 cells, with 0 for a
// hidden one, which both the solver and a separate brute-force counter can read. Counts stop at
// two, since that is enough to tell a single solution from several. The remaining tests cover
// repeatability and the limits of the hidden count.
SudokuBoard ShownBoard(const TElements& elements) {
  SudokuBoard board{};
  for (int cell = 0; cell < 81; ++cell) {
    // Shown runs row by row from 0, while Grid is indexed by column and then row, both from 1.
    // Cell 9 is therefore Grid[1][2].
    board[cell] = elements.Shown[cell] == 1 ? elements.Grid[cell % 9 + 1][cell / 9 + 1] : 0;
  }
  return board;
}

int HiddenCells(const TElements& elements) {
  int hidden = 0;
  for (std::uint8_t shown : elements.Shown)
    hidden += shown == 1 ? 0 : 1;
  return hidden;
}

// The cell must be empty, because the scan includes the cell itself.
bool Fits(const SudokuBoard& board, int cell, int digit) {
  const int row = cell / 9;
  const int column = cell % 9;
  for (int i = 0; i < 9; ++i) {
    // Walks the block by rows. For cell 40 and i = 5 this is (3 + 1) * 9 + 3 + 2 = 41.
    const int blockCell = (row / 3 * 3 + i / 3) * 9 + column / 3 * 3 + i % 3;
    if (board[row * 9 + i] == digit || board[i * 9 + column] == digit || board[blockCell] == digit)
      return false;
  }
  return true;
}

// A plain count that shares nothing with the solver: the first empty cell, every digit that fits, in order.
int BruteForceCount(SudokuBoard& board, int limit) {
  int cell = 0;
  while (cell < 81 && board[cell] != 0)
    ++cell;
  // A full board is one finished solution, which ends the recursion.
  if (cell == 81) return 1;
  int found = 0;
  for (int digit = 1; digit <= 9 && found < limit; ++digit) {
    if (!Fits(board, cell, digit)) continue;
    board[cell] = static_cast<std::uint8_t>(digit);
    // Passing on only what is left of the limit stops the search as soon as enough solutions are
    // found.
    found += BruteForceCount(board, limit - found);
    // Clearing the cell lets the next digit be tried and hands the board back to the caller
    // unchanged.
    board[cell] = 0;
  }
  return found;
}

// The grid itself obeys the rules: every row, column and block holds each digit once.
bool GridKeepsTheRules(const TElements& elements) {
  SudokuBoard board{};
  for (int cell = 0; cell < 81; ++cell)
    board[cell] = elements.Grid[cell % 9 + 1][cell / 9 + 1];
  return CountSolutions(board, 2) == 1;
}

TEST(MakeUniquePuzzle, HidesExactlyTheCountOfEveryDifficultyAndKeepsOneSolution) {
  for (int difficulty = 1; difficulty <= 10; ++difficulty) {
    // Runs from 18 hidden cells at difficulty 1 to 54 at difficulty 10.
    const int hiddenCount = 4 * difficulty + 14;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      // The factor is far larger than the ten difficulties, so no two combinations share a seed.
      TElements elements(seed * 7919 + static_cast<std::uint32_t>(difficulty));
      const UniquePuzzleReport report = MakeUniquePuzzle(elements, hiddenCount);
      ASSERT_TRUE(report.Unique) << "difficulty " << difficulty << ", seed " << seed;
      ASSERT_TRUE(elements.GridComplete());
      ASSERT_TRUE(GridKeepsTheRules(elements));
      EXPECT_EQ(HiddenCells(elements), hiddenCount) << "difficulty " << difficulty << ", seed " << seed;
      EXPECT_EQ(CountSolutions(ShownBoard(elements), 2), 1)
          << "difficulty " << difficulty << ", seed " << seed;
    }
  }
}

TEST(MakeUniquePuzzle, APlainCountAgreesThatTheHardestPuzzlesHaveOneSolution) {
  for (std::uint32_t seed : {3u, 17u, 2024u}) {
    TElements elements(seed);
    ASSERT_TRUE(MakeUniquePuzzle(elements, 54).Unique);
    SudokuBoard board = ShownBoard(elements);
    EXPECT_EQ(BruteForceCount(board, 2), 1) << "seed " << seed;
  }
}

// The plain count must see several solutions where there are several, or the check above proves nothing.
TEST(MakeUniquePuzzle, APlainCountSeesSeveralSolutionsOfTheDesignedMask) {
  int several = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TElements elements(seed);
    elements.Generate();
    elements.MakeMask(54);
    SudokuBoard board = ShownBoard(elements);
    const int count = BruteForceCount(board, 2);
    EXPECT_EQ(count, CountSolutions(ShownBoard(elements), 2)) << "seed " << seed;
    // The count is capped at 2, so 2 means two solutions or more.
    several += count == 2 ? 1 : 0;
  }
  EXPECT_GT(several, 0);
}

TEST(MakeUniquePuzzle, TheSameSeedGivesTheSamePuzzle) {
  TElements first(99);
  TElements second(99);
  // Several games from the same pair of objects show that they stay in step after the first puzzle
  // too.
  for (int game = 0; game < 3; ++game) {
    MakeUniquePuzzle(first, 50);
    MakeUniquePuzzle(second, 50);
    EXPECT_EQ(first.Grid, second.Grid);
    EXPECT_EQ(first.Shown, second.Shown);
  }
}

TEST(MakeUniquePuzzle, HidesNothingWhenAskedForNothing) {
  TElements elements(5);
  EXPECT_TRUE(MakeUniquePuzzle(elements, 0).Unique);
  EXPECT_EQ(HiddenCells(elements), 0);
}

// No puzzle with one solution shows fewer than 17 digits: the count still holds, by the designed mask.
TEST(MakeUniquePuzzle, ACountNoPuzzleCanReachFallsBackToAPlainMask) {
  TElements elements(8);
  // Hiding 66 cells leaves 15 digits, so every grid and every order is tried before the fallback.
  const UniquePuzzleReport report = MakeUniquePuzzle(elements, 66);
  EXPECT_FALSE(report.Unique);
  EXPECT_EQ(report.Grids, kUniqueGridAttempts);
  EXPECT_EQ(report.Orders, kUniqueGridAttempts * kUniqueOrdersPerGrid);
  EXPECT_EQ(HiddenCells(elements), 66);
}

TEST(MakeUniquePuzzle, ACountOutsideTheBoardThrowsWithNothingShown) {
  for (int hiddenCount : {-1, 81}) {
    TElements elements(4);
    // Starting with every cell shown proves that the failing call itself cleared the mask.
    elements.Shown.fill(1);
    EXPECT_THROW(MakeUniquePuzzle(elements, hiddenCount), std::out_of_range) << hiddenCount;
    EXPECT_EQ(HiddenCells(elements), 81);
  }
}

}  // namespace
}  // namespace sudoku
