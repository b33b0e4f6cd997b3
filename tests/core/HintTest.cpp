// Hints on positions taken from real puzzles: each technique's three levels through the session, a wrong
// mark first, a full board, a puzzle logic cannot go on with, and a hinted last cell that wins.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameTestSupport.h"
#include "engine/Ladder.h"
#include "game/HintTour.h"
#include "texts/StepText.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::ScriptedDialogs;

// Brings a game to a known position, puts it into a session and presses a HintTour there, checking
// the hint found, its text, the cells it lights and the change to the board. Three presses make
// one hint: the first shows where to look, the second says why, the third makes the move and
// closes the tour. HintCount rises on the second press only, so a look at the place alone is free.
// Positions for a technique come from walking a puzzle with the solver's own ladder; the other
// tests damage, fill or partly clear a board by hand.
constexpr const char* kXWingPuzzle =
    "1.....569492.561.8.561.924...964.8.1.64.1....218.356.4.4.5...169.5.614.2621.....5";
constexpr const char* kPointingPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Reads one character per cell, row by row: '.' becomes 0 and '7' becomes 7. The text must hold at
// least kCellCount characters, as its length is not checked.
SudokuBoard BoardFrom(const std::string& text) {
  SudokuBoard board{};
  for (int k = 0; k < kCellCount; ++k)
    board[k] = text[k] == '.' ? 0 : static_cast<std::uint8_t>(text[k] - '0');
  return board;
}

// A position of the ladder's walk through a puzzle, and the step the ladder takes there.
struct Position {
  // The board as it stands before the step is applied.
  CandidateBoard board;
  Step step;
};

// Applies the ladder's steps one after another until the next one uses the wanted technique, and
// returns the board with that step still to be made. The technique is thus the one the ladder
// itself picks there, not merely one that would fit. Empty when the ladder runs out of steps
// first, which the tests catch with ASSERT_TRUE.
std::optional<Position> FirstStepOf(Technique technique, const char* puzzle) {
  CandidateBoard board;
  board.Load(BoardFrom(puzzle));
  while (auto step = NextStep(board)) {
    if (step->technique == technique) return Position{board, *step};
    ApplyStep(board, *step);
  }
  return std::nullopt;
}

// A game on `board`: its digits solved, the open cells pencilled with the board's candidates when
// `pencilled`, the solution that of the puzzle.
Game GameOn(const CandidateBoard& board, const char* puzzle, bool pencilled) {
  const PuzzleGrade solved = GradePuzzle(BoardFrom(puzzle));
  Game game(7);
  for (int k = 0; k < kCellCount; ++k) {
    game.ClearCell(k);
    // Every cell takes the solution of the given puzzle after it is cleared and before it may be
    // opened, so the new game's own solution is replaced throughout.
    game.Cells[k].Solution = solved.Board[k];
    if (board.Value(k) != 0)
      game.OpenCell(k);
    else if (pencilled)
      game.SetCellMarks(k, board.Candidates(k));
  }
  return game;
}

class HintSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyLanguage("English (internal)");
    session.SetDialogs(&dialogs);
    session.NewGame();
  }
  // Assigns over the session's own game, so the test's local Game is only a copy from then on;
  // results must be read through CellAt or Model().
  void Play(const Game& game) { session.Model() = game; }
  const GameCell& CellAt(int index) { return session.Model().Cells[index]; }

  FakeView view;
  ScriptedDialogs dialogs;
  GameSession session{view, testing::UnusedStore(), 7};
  HintTour tour;
};

struct TechniqueCase {
  const char* name;
  Technique technique;
  const char* puzzle;
  bool pencilled;
};

class HintLevels : public HintSession, public ::testing::WithParamInterface<TechniqueCase> {};

TEST_P(HintLevels, WhereThenWhyThenTheMoveMadeThroughTheSession) {
  const TechniqueCase& c = GetParam();
  const auto position = FirstStepOf(c.technique, c.puzzle);
  ASSERT_TRUE(position.has_value());
  Play(GameOn(position->board, c.puzzle, c.pencilled));
  const Step& expected = position->step;

  EXPECT_EQ(tour.Press(session), PressOutcome::Ignored);
  ASSERT_TRUE(tour.Shown());
  const Hint& hint = tour.Current();
  ASSERT_EQ(hint.Kind, HintKind::Deduction);
  EXPECT_EQ(hint.Move.technique, c.technique);
  EXPECT_EQ(hint.Move.placements, expected.placements);
  EXPECT_EQ(hint.Move.eliminations, expected.eliminations);
  const std::string where = HintLine(hint, HintLevel::Where, Texts());
  EXPECT_TRUE(where.starts_with("Look at ")) << where;
  // Where tells where to look, never the digit.
  EXPECT_EQ(where.find(" = "), std::string::npos) << where;
  const auto whereCells = HintCells(hint, HintLevel::Where);
  for (const std::uint8_t cell : expected.cells) {
    EXPECT_TRUE(whereCells[cell].Cell);
    // At the first level the cells are lit without digits; the marks to be removed appear only at
    // the second.
    EXPECT_EQ(whereCells[cell].Marks, kNoDigits);
  }
  for (const std::uint8_t unit : expected.units)
    for (const std::uint8_t cell : UnitCells(unit))
      EXPECT_TRUE(whereCells[cell].Unit);
  EXPECT_EQ(session.Model().HintCount, 0);

  EXPECT_EQ(tour.Press(session), PressOutcome::Ignored);
  EXPECT_EQ(tour.Level(), HintLevel::Why);
  EXPECT_EQ(HintLine(hint, HintLevel::Why, Texts()), DescribeStep(expected, Texts()));
  const auto whyCells = HintCells(hint, HintLevel::Why);
  for (const CellDigit& elimination : expected.eliminations)
    EXPECT_TRUE(HasDigit(whyCells[elimination.cell].Marks, elimination.digit));
  EXPECT_EQ(session.Model().HintCount, 1);

  const PressOutcome done = tour.Press(session);
  EXPECT_FALSE(tour.Shown());
  // Making the move adds nothing to the count that the explanation already raised.
  EXPECT_EQ(session.Model().HintCount, 1);
  EXPECT_TRUE(HintLine(hint, HintLevel::Do, Texts()).starts_with("Done: "));
  // A step that only eliminates has no placements, so the outcome Right is required only of steps
  // that put a digit in.
  for (const CellDigit& placement : expected.placements) {
    EXPECT_EQ(done, PressOutcome::Right);
    EXPECT_TRUE(CellAt(placement.cell).Solved);
  }
  for (const CellDigit& elimination : expected.eliminations) {
    EXPECT_FALSE(HasDigit(CellAt(elimination.cell).Marks, elimination.digit));
    // A cell without marks would pass the check above too. On a bare board the move must therefore
    // write the remaining candidates into the cell, not just take one digit away.
    EXPECT_NE(CellAt(elimination.cell).Marks, kNoDigits);
  }
  // The next hint starts from the new position: never the same step again.
  tour.Press(session);
  EXPECT_FALSE(tour.Current().Kind == HintKind::Deduction && tour.Current().Move.cells == expected.cells &&
               tour.Current().Move.eliminations == expected.eliminations &&
               tour.Current().Move.placements == expected.placements);
  EXPECT_TRUE(dialogs.shown.empty());
}

const TechniqueCase kTechniqueCases[] = {
    {"NakedSingle", Technique::NakedSingle, kXWingPuzzle, false},
    {"HiddenSingle", Technique::HiddenSingle, kPointingPuzzle, false},
    {"PointingOnPencilledBoard", Technique::Pointing, kPointingPuzzle, true},
    {"PointingOnBareBoard", Technique::Pointing, kPointingPuzzle, false},
    {"XWing", Technique::XWing, kXWingPuzzle, true},
};

INSTANTIATE_TEST_SUITE_P(Positions, HintLevels, ::testing::ValuesIn(kTechniqueCases),
                         [](const ::testing::TestParamInfo<TechniqueCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // use only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(HintSession, AMarkLeavingOutTheDigitComesBeforeAnyTechniqueAndIsPutBack) {
  const auto position = FirstStepOf(Technique::NakedSingle, kXWingPuzzle);
  ASSERT_TRUE(position.has_value());
  // The position offers a naked single, so a technique is there to be found and the wrong mark has
  // to win over it.
  Game game = GameOn(position->board, kXWingPuzzle, false);
  int wrong = kCellCount - 1;
  // Ends before index -1 because a position with a step still to make has an unsolved cell.
  while (game.Cells[wrong].Solved)
    --wrong;
  const int digit = game.Cells[wrong].Solution;
  game.SetCellMarks(wrong, WithoutDigit(kAllDigits, digit));
  Play(game);

  tour.Press(session);
  ASSERT_EQ(tour.Current().Kind, HintKind::WrongMark);
  EXPECT_EQ(tour.Current().Cell, wrong);
  EXPECT_EQ(HintLine(tour.Current(), HintLevel::Where, Texts()), "Look at " + CellName(wrong) + ".");
  EXPECT_TRUE(HintCells(tour.Current(), HintLevel::Where)[wrong].Cell);
  tour.Press(session);
  EXPECT_EQ(HintLine(tour.Current(), HintLevel::Why, Texts()),
            "The pencil marks in " + CellName(wrong) + " leave out its right digit.");
  EXPECT_EQ(tour.Press(session), PressOutcome::MarksStored);
  // Only the missing digit comes back. With a solution of 4 the marks were 1-3 and 5-9, and now
  // they are all nine.
  EXPECT_EQ(CellAt(wrong).Marks, kAllDigits);
  EXPECT_FALSE(CellAt(wrong).Solved);
  // The tour keeps its last hint after the third press, so the closing line can still be built
  // from it.
  EXPECT_EQ(HintLine(tour.Current(), HintLevel::Do, Texts()),
            "Mark " + std::to_string(digit) + " is back in " + CellName(wrong) + ".");
}

TEST_F(HintSession, AFullBoardOrAnEndedGameHasNothingToHint) {
  Game game = session.Model();
  // No cell has index -1, so every cell is solved.
  testing::SolveAllBut(game, -1);
  Play(game);
  EXPECT_EQ(FindHint(game).Kind, HintKind::None);
  EXPECT_EQ(tour.Press(session), PressOutcome::Ignored);
  EXPECT_FALSE(tour.Shown());
  EXPECT_EQ(HintLine(tour.Current(), HintLevel::Where, Texts()), "Nothing to hint: the game is over.");
  EXPECT_EQ(session.Model().HintCount, 0);
}

// Two digits swapped in a rectangle of two rows, two columns and two boxes: both ways fit, so no logic
// can tell them, and the hint reveals a cell.
TEST_F(HintSession, WhereLogicCannotGoOnACellIsRevealedAsARightDigit) {
  const PuzzleGrade solved = GradePuzzle(BoardFrom(kXWingPuzzle));
  CandidateBoard full;
  full.Load(solved.Board);
  Game game = GameOn(full, kXWingPuzzle, false);
  std::optional<std::array<int, 4>> rectangle;
  // Takes a and b from one row and looks in the rows below for c under a and d under b. The row of
  // a ends before a / 9 * 9 + 9: for a = 12 that is 18. With a = 12, b = 15 and row = 2, c is 21
  // and d is 24.
  for (int a = 0; a < kCellCount && !rectangle; ++a)
    for (int b = a + 1; b < a / 9 * 9 + 9 && !rectangle; ++b)
      for (int row = a / 9 + 1; row < 9 && !rectangle; ++row) {
        const int c = row * 9 + a % 9;
        const int d = row * 9 + b % 9;
        const auto& s = solved.Board;
        // a and c share a box and b lies in another, so b and d share a box too. With equal digits
        // on the diagonals, swapping the two digits leaves each row, column and box with the same
        // set; over four boxes it would not.
        if (BoxOf(a) != BoxOf(b) && BoxOf(a) == BoxOf(c) && s[a] == s[d] && s[b] == s[c])
          rectangle = std::array<int, 4>{a, b, c, d};
      }
  ASSERT_TRUE(rectangle.has_value());
  for (const int cell : *rectangle) {
    game.ClearCell(cell);
    game.Cells[cell].Solution = solved.Board[cell];
  }
  Play(game);

  tour.Press(session);
  ASSERT_EQ(tour.Current().Kind, HintKind::Reveal);
  // Kept now because the checks after the move need the cell.
  const int cell = tour.Current().Cell;
  // The level is an argument, so the second level's text can be read before the tour gets there.
  EXPECT_TRUE(HintLine(tour.Current(), HintLevel::Why, Texts()).starts_with("No technique"));
  tour.Press(session);
  EXPECT_EQ(tour.Press(session), PressOutcome::Right);
  EXPECT_TRUE(CellAt(cell).Solved);
  EXPECT_EQ(session.Model().HintCount, 1);
}

TEST_F(HintSession, AHintedLastCellWinsAndTheWinOffersNoRecord) {
  Game game = session.Model();
  const int last = testing::FirstHiddenCell(game);
  testing::SolveAllBut(game, last);
  Play(game);
  // Declines the question about a new game, which turns the winning third press into WonQuit.
  dialogs.yesNoAnswers = {false};
  tour.Press(session);
  tour.Press(session);
  EXPECT_EQ(tour.Press(session), PressOutcome::WonQuit);
  // No input and no records between the two: the name prompt and the table are both left out.
  ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"inform", "ask"}));
  EXPECT_EQ(dialogs.shown[0].text,
            "You Win!!! Hints used: 1. A game won with hints does not enter the records table.");
}

TEST_F(HintSession, ATrainingWinSaysHowManyHintsWereUsed) {
  session.ChangeTraining(true);
  session.Model().HintCount = 2;
  session.ShowWin();
  ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"inform"}));
  EXPECT_TRUE(dialogs.shown[0].text.ends_with("Mistake count: 0. Hints used: 2.")) << dialogs.shown[0].text;
}

TEST_F(HintSession, ARestoredGameKeepsItsHintsAndANewGameHasNone) {
  tour.Press(session);
  tour.Press(session);
  const SavedGame saved = session.Model().Saved();
  EXPECT_EQ(saved.Hints, 1);
  // The new game brings the count to 0, so the 1 found after Restore can only come from the saved
  // game.
  session.NewGame();
  EXPECT_EQ(session.Model().HintCount, 0);
  session.Restore(saved);
  EXPECT_EQ(session.Model().HintCount, 1);
}

}  // namespace
}  // namespace sudoku
