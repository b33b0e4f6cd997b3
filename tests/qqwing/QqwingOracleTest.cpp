// The ladder against QQwing's own logical solver: whatever QQwing solves without a guess, the ladder solves,
// and what QQwing calls simple needs nothing beyond singles here.
#include <gtest/gtest.h>
#include <qqwing.hpp>

#include <array>
#include <cstdlib>

#include "engine/Ladder.h"
#include "engine/LogicPuzzle.h"
#include "engine/UniquePuzzle.h"

namespace sudoku {
namespace {

// Both answers come from one QQwing run. simple alone never tells whether the puzzle was solved,
// so Compare tests the two flags separately.
struct Verdict {
  bool solvedWithoutGuess = false;
  bool simple = false;
};

// Copies the board into plain ints, because setPuzzle reads an int array, then lets QQwing solve
// its own copy; puzzle itself stays as it was for GradePuzzle.
Verdict AskQqwing(const SudokuBoard& puzzle) {
  std::array<int, kCellCount> cells{};
  for (int cell = 0; cell < kCellCount; ++cell)
    cells[cell] = puzzle[cell];
  qqwing::SudokuBoard board;
  // Must come before solve(): the guess count and the difficulty are read from the recorded steps.
  // Without them the count would stay 0 and a guessed solution would pass for a logical one.
  board.setRecordHistory(true);
  board.setPuzzle(cells.data());
  board.solve();
  return {board.isSolved() && board.getGuessCount() == 0,
          board.getDifficulty() == qqwing::SudokuBoard::SIMPLE};
}

// Checks one puzzle; counts what QQwing solved without a guess.
void Compare(const SudokuBoard& puzzle, int& logical, int& simple) {
  const Verdict verdict = AskQqwing(puzzle);
  const PuzzleGrade grade = GradePuzzle(puzzle);
  if (verdict.solvedWithoutGuess) {
    ++logical;
    EXPECT_TRUE(grade.Solved) << "stuck where QQwing needs no guess";
  }
  if (verdict.simple) {
    ++simple;
    // One way only: a simple verdict caps the score at that of a hidden single, while a low score
    // here demands nothing of QQwing.
    EXPECT_LE(grade.Score, TechniqueScore(Technique::HiddenSingle)) << TechniqueKey(grade.Hardest);
  }
}

TEST(QqwingOracle, AgreesOnOurPuzzles) {
  int logical = 0, simple = 0;
  for (const int difficulty : {1, 5, 10}) {
    TElements elements(static_cast<std::uint32_t>(4242 + difficulty));
    for (int i = 0; i < 100; ++i) {
      // Difficulties 1, 5 and 10 give 18, 34 and 54 here, with seeds 4243, 4247 and 4252, so each
      // run sees the same puzzles.
      MakeUniquePuzzle(elements, 4 * difficulty + 14);
      Compare(PuzzleOf(elements), logical, simple);
    }
  }
  // Of 300 puzzles more than half must reach the strict check, or the test could pass without
  // comparing anything.
  EXPECT_GT(logical, 150);
  EXPECT_GT(simple, 50);
}

TEST(QqwingOracle, AgreesOnQqwingsPuzzles) {
  // QQwing's generator draws from rand(), so a fixed seed keeps the puzzles repeatable on one C
  // library.
  std::srand(2026);
  int logical = 0, simple = 0;
  for (int i = 0; i < 60; ++i) {
    qqwing::SudokuBoard generator;
    ASSERT_TRUE(generator.generatePuzzle());
    SudokuBoard puzzle{};
    const int* cells = generator.getPuzzle();
    for (int cell = 0; cell < kCellCount; ++cell)
      puzzle[cell] = static_cast<std::uint8_t>(cells[cell]);
    Compare(puzzle, logical, simple);
  }
  EXPECT_GT(logical, 20);
}

}  // namespace
}  // namespace sudoku
