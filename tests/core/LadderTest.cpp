// The ladder on whole puzzles: every step sound, grades fixed, puzzles that logic alone solves.
#include <gtest/gtest.h>

#include <string>

#include "engine/Ladder.h"
#include "engine/LogicPuzzle.h"
#include "engine/Solver.h"
#include "engine/UniquePuzzle.h"
#include "texts/StepText.h"

namespace sudoku {
namespace {

// Cells run row by row from 0 to 80, and a dot becomes 0, an empty cell. The text must hold at
// least kCellCount characters, each a dot or a digit, as nothing here checks it.
SudokuBoard BoardFrom(std::string_view text) {
  SudokuBoard board{};
  for (int cell = 0; cell < kCellCount; ++cell)
    board[cell] = static_cast<std::uint8_t>(text[cell] == '.' ? 0 : text[cell] - '0');
  return board;
}

// Grid takes the column first, then the row, both counted from 1. Cell 13 is in row 2, column 5,
// so it is read from Grid[5][2].
SudokuBoard SolutionOf(const TElements& elements) {
  SudokuBoard solution{};
  for (int cell = 0; cell < kCellCount; ++cell)
    solution[cell] = elements.Grid[cell % 9 + 1][cell / 9 + 1];
  return solution;
}

// Replays the steps: each one changes the board, places only the solution's digits and never removes one.
void ExpectSound(const SudokuBoard& puzzle, const SudokuBoard& solution, const std::vector<Step>& steps) {
  CandidateBoard board;
  ASSERT_TRUE(board.Load(puzzle));
  // Every step is checked against the board as it stood when the step was found, and is applied
  // only afterwards. A wrong digit stops the replay at once, since the later steps build on it.
  // The ASSERT macros leave this helper only, and the calling test goes on.
  for (const Step& step : steps) {
    const std::string what(TechniqueKey(step.technique));
    EXPECT_FALSE(step.placements.empty() && step.eliminations.empty()) << what;
    for (const CellDigit& placement : step.placements)
      ASSERT_EQ(placement.digit, solution[placement.cell]) << what << " at " << CellName(placement.cell);
    for (const CellDigit& elimination : step.eliminations) {
      ASSERT_NE(elimination.digit, solution[elimination.cell])
          << what << " at " << CellName(elimination.cell);
      // The candidate must still be on the board. Removing one that is already gone would be a
      // step that changes nothing.
      EXPECT_TRUE(board.Has(elimination.cell, elimination.digit)) << what;
    }
    ApplyStep(board, step);
  }
}

TEST(LadderSoundness, NoStepOfManyGeneratedPuzzlesContradictsTheSolution) {
  int stepsSeen = 0;
  for (const int difficulty : {1, 5, 10}) {
    // A fixed starting number for each difficulty, here 1001, 1005 and 1010, makes a failing
    // puzzle come back on the next run. The same object then makes 60 puzzles in a row.
    TElements elements(static_cast<std::uint32_t>(1000 + difficulty));
    for (int puzzle = 0; puzzle < 60; ++puzzle) {
      ASSERT_TRUE(MakeUniquePuzzle(elements, 4 * difficulty + 14).Unique);
      std::vector<Step> steps;
      const PuzzleGrade grade = GradePuzzle(PuzzleOf(elements), &steps);
      ExpectSound(PuzzleOf(elements), SolutionOf(elements), steps);
      // One solution does not mean that the ladder can reach it. A puzzle that gets stuck is
      // accepted here, but a board reported as solved must be the right one.
      if (grade.Solved) {
        EXPECT_EQ(grade.Board, SolutionOf(elements));
      }
      EXPECT_EQ(grade.Steps, static_cast<int>(steps.size()));
      stepsSeen += grade.Steps;
    }
  }
  // Guards against an empty success: if the ladder found hardly any steps in the 180 puzzles, the
  // checks above would pass without testing much.
  EXPECT_GT(stepsSeen, 3000);
}

TEST(LadderGrade, IsTheSameEveryTimeAndNamesTheHardestStep) {
  const SudokuBoard puzzle =
      BoardFrom("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..");
  const PuzzleGrade first = GradePuzzle(puzzle);
  const PuzzleGrade second = GradePuzzle(puzzle);
  EXPECT_TRUE(first.Valid);
  EXPECT_TRUE(first.Solved);
  EXPECT_EQ(first.Hardest, Technique::NakedSingle);
  EXPECT_EQ(first.Score, 10);
  // The puzzle shows 32 digits, which leaves 81 - 32 = 49 empty cells. Each step is a naked single
  // that fills one of them.
  EXPECT_EQ(first.Steps, 49);
  EXPECT_EQ(first.Board, second.Board);
  EXPECT_EQ(first.Steps, second.Steps);
  EXPECT_EQ(CountSolutions(first.Board, 2), 1);
}

TEST(LadderGrade, TellsBrokenGivensFullBoardsAndStuckPuzzles) {
  SudokuBoard broken{};
  // Cells 0 and 8 are the two ends of row 1, so the digit 4 stands twice in one row.
  broken[0] = broken[8] = 4;
  EXPECT_FALSE(GradePuzzle(broken).Valid);

  const SudokuBoard full =
      BoardFrom("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
  const PuzzleGrade fullGrade = GradePuzzle(full);
  EXPECT_TRUE(fullGrade.Solved);
  EXPECT_EQ(fullGrade.Steps, 0);
  EXPECT_EQ(fullGrade.Score, 0);

  // An empty board has many solutions and no deduction at all.
  const PuzzleGrade empty = GradePuzzle(SudokuBoard{});
  // Valid says only that the givens do not clash. It does not promise a single solution, as the
  // empty board shows.
  EXPECT_TRUE(empty.Valid);
  EXPECT_FALSE(empty.Solved);
  EXPECT_EQ(empty.Steps, 0);
}

TEST(LadderNextStep, GivesNothingOnASolvedBoardAndASingleOnANearlySolvedOne) {
  SudokuBoard board =
      BoardFrom("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
  CandidateBoard solved;
  ASSERT_TRUE(solved.Load(board));
  EXPECT_FALSE(NextStep(solved).has_value());
  // Cell 40 is row 5, column 5, and its digit was 5. As the only empty cell it is also the last
  // place for 5 in its row, column and box, so the test fixes which technique is named first.
  board[40] = 0;
  CandidateBoard nearly;
  ASSERT_TRUE(nearly.Load(board));
  const auto step = NextStep(nearly);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->technique, Technique::NakedSingle);
  EXPECT_EQ(step->placements, (std::vector<CellDigit>{{40, 5}}));
}

TEST(LogicPuzzle, KeepsTheHiddenCountAndOneSolutionAndLogicSolvesIt) {
  for (const int difficulty : {1, 5, 10}) {
    TElements elements(static_cast<std::uint32_t>(77 + difficulty));
    for (int puzzle = 0; puzzle < 10; ++puzzle) {
      const LogicPuzzleReport report = MakeLogicPuzzle(elements, 4 * difficulty + 14);
      EXPECT_TRUE(report.Solved);
      // A zero in Shown marks a hidden cell. The number asked for is 4 * difficulty + 14, which
      // gives 18, 34 and 54, and making the puzzle solvable by logic must not change it.
      int hidden = 0;
      for (const auto shown : elements.Shown)
        hidden += shown == 0 ? 1 : 0;
      EXPECT_EQ(hidden, 4 * difficulty + 14);
      EXPECT_EQ(CountSolutions(PuzzleOf(elements), 2), 1);
      // Grades the finished puzzle afresh, so a report that describes an earlier state of it would
      // be noticed.
      const PuzzleGrade grade = GradePuzzle(PuzzleOf(elements));
      EXPECT_TRUE(grade.Solved);
      EXPECT_EQ(grade.Score, report.Grade.Score);
    }
  }
}

TEST(StepText, FillsTheSentenceWithCellsUnitsAndDigitsInBothLanguages) {
  Step step(Technique::Pointing);
  // The step is filled in by hand and no board is involved. Cells 0 and 1 become r1c1 and r1c2,
  // and the eliminations in cells 5 and 8 become r1c6 and r1c9.
  step.cells = {0, 1};
  step.units = {BoxUnit(0), RowUnit(0)};
  step.digits = DigitBit(3);
  step.eliminations = {{5, 3}, {8, 3}};
  EXPECT_EQ(
      DescribeStep(step, EnglishTexts()),
      "Pointing: in box 1, 3 fits only in r1c1, r1c2, all in row 1, so it leaves the rest of row 1: 3: r1c6, "
      "r1c9.");
  const std::string russian = DescribeStep(step, RussianTexts());
  EXPECT_NE(russian.find("блок 1"), std::string::npos);
  EXPECT_NE(russian.find("строка 1"), std::string::npos);
  EXPECT_EQ(russian.find('{'), std::string::npos);

  Step chain(Technique::XChain);
  // The links alternate between '=' and '-', starting and ending with '='. Cell 31 is 3 * 9 + 4,
  // so it prints as r4c5. The elimination in r6c1 shares column 1 with one end and row 6 with the
  // other.
  chain.chain = {{0, 5}, {4, 5}, {31, 5}, {50, 5}};
  chain.eliminations = {{45, 5}};
  EXPECT_EQ(DescribeStep(chain, EnglishTexts()),
            "X-chain: 5r1c1 = 5r1c5 - 5r4c5 = 5r6c6; one of its ends holds the digit: 5: r6c1.");
  EXPECT_EQ(TechniqueName(Technique::TwoStringKite, EnglishTexts()), "2-String Kite");
}

TEST(StepText, EveryTechniqueHasANameAndASentenceWithNoFieldLeftOpen) {
  // The cast relies on the techniques being numbered from 0 without gaps. A new technique is
  // covered here once kTechniqueCount includes it.
  for (int t = 0; t < kTechniqueCount; ++t) {
    Step step(static_cast<Technique>(t));
    // No real deduction, just enough cells, units and digits to fill the fields of any sentence. A
    // brace left in the result means a field that was not filled.
    step.cells = {0};
    step.units = {0, 9};
    step.digits = DigitBit(1);
    for (const InterfaceStrings& texts : {EnglishTexts(), RussianTexts()}) {
      EXPECT_FALSE(TechniqueName(step.technique, texts).empty()) << t;
      const std::string sentence = DescribeStep(step, texts);
      EXPECT_EQ(sentence.find('{'), std::string::npos) << sentence;
      EXPECT_TRUE(sentence.starts_with(TechniqueName(step.technique, texts) + ":")) << sentence;
    }
  }
}

}  // namespace
}  // namespace sudoku
