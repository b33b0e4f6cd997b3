// A new game and the cells: how many cells it hides, the state it leaves, its guard, and the cell routines.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "texts/Languages.h"
#include "util/Errors.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::HiddenCount;
using testing::UnusedStore;

// Drives a GameSession over a fake view and checks the model behind it: what a new game hides and
// resets, when it is refused, which setting changes start one, and how the clock counts and
// switches. The tests act through the session or directly on game, which is a reference into that
// session, so both see the same state. The view's counters and hooks show what the session
// reported and when. The members must stay in this order, because session is built from view and
// game from session. Free tests at the side cover the index conversion and the cell texts.
class NewGameTest : public ::testing::Test {
 protected:
  FakeView view;
  GameSession session{view, UnusedStore(), 1234};
  Game& game = session.Model();
};

TEST_F(NewGameTest, DifficultyDecidesTheGivens) {
  struct Case {
    int difficulty, hidden, givens;
  };
  // The expected hidden counts fit 14 + 4 * difficulty: 18 for 1, 34 for 5 and 54 for 10. The
  // givens are the rest of the 81 cells.
  for (const Case& c : {Case{1, 18, 63}, Case{5, 34, 47}, Case{10, 54, 27}}) {
    session.ChangeDifficulty(c.difficulty);
    // The explicit new game is needed for the first case: the label already shows 1, so changing
    // to 1 starts nothing.
    session.NewGame();
    EXPECT_EQ(game.GameDifficulty, c.difficulty);
    EXPECT_EQ(HiddenCount(game), c.hidden) << "difficulty " << c.difficulty;
    EXPECT_EQ(kCellCount - HiddenCount(game), c.givens);
  }
}

TEST_F(NewGameTest, LeavesGivensOpenAndHiddenCellsClearHoldingTheirSolution) {
  session.ChangeDifficulty(5);
  game.SetCellMarks(0, 0b1110);  // left from an earlier game
  // A mistake and a tick are left over too, so the zeros checked below prove a reset and not just
  // a fresh object.
  game.CountMistake();
  game.Timer1Timer();
  session.NewGame();
  for (int k = 0; k < kCellCount; ++k) {
    const GameCell& cell = game.Cells[k];
    // Cells is a flat list from 0, row by row, while Grid is indexed by column and then row, both
    // from 1. Index 9 is therefore column 1, row 2, or Grid[1][2].
    const ColRow place = Game::IndexToColRow(k);
    EXPECT_EQ(cell.Solution, game.Elements.Grid[place.Column][place.Row]) << k;
    EXPECT_GE(cell.Solution, 1);
    EXPECT_EQ(cell.Marks, kNoDigits);
    if (game.Elements.Shown[k] == 1) {
      EXPECT_TRUE(cell.Solved && view.Pressed(game, k)) << k;
      EXPECT_EQ(CellText(cell), std::to_string(cell.Solution));
    } else {
      EXPECT_FALSE(cell.Solved || view.Pressed(game, k)) << k;
      // A hidden cell already holds its solution, so the text must stay empty or the answer would
      // be on the board.
      EXPECT_EQ(CellText(cell), "");
    }
  }
  EXPECT_EQ(game.MistakeCount, 0);
  EXPECT_EQ(game.TreningErrLText(), "0");
  EXPECT_EQ(game.TimeLText(), "0:00:00");
  EXPECT_EQ(game.ElapsedSeconds, 0);
  EXPECT_TRUE(game.ClockOn());
  EXPECT_GT(view.panelResizes, 0);
}

TEST_F(NewGameTest, BoardWithoutEightyOneCellsStopsAfterResettingTheCounters) {
  session.NewGame();
  // These are copies, not references, so they keep the first game's board while the refused one
  // runs.
  const auto before = game.Cells;
  const auto gridBefore = game.Elements.Grid;
  const auto shownBefore = game.Elements.Shown;
  game.CountMistake();
  game.Timer1Timer();
  // One cell short of 81 is what makes the next new game throw.
  view.cellCount = 80;
  try {
    session.NewGame();
    // Without this a call that throws nothing would skip the check of the message unnoticed.
    FAIL() << "no error";
  } catch (const GameError& error) {
    EXPECT_STREQ(error.what(), "Error 003: Элементов <>81");
  }
  EXPECT_EQ(game.TreningErrLText(), "0");
  EXPECT_EQ(game.MistakeCount, 0);
  EXPECT_EQ(game.TimeLText(), "0:00:00");
  EXPECT_EQ(game.ElapsedSeconds, 1);  // the count and the board stay as they were
  for (int k = 0; k < kCellCount; ++k)
    EXPECT_EQ(CellText(game.Cells[k]), CellText(before[k]));
  EXPECT_EQ(game.Elements.Grid, gridBefore);
  EXPECT_EQ(game.Elements.Shown, shownBefore);
  EXPECT_TRUE(game.ClockOn());
}

// The window puts its cursor on the new board when told: by then the cells must hold the new game.
TEST_F(NewGameTest, TellsTheViewOnceWhenTheNewBoardIsInTheCells) {
  session.ChangeDifficulty(10);  // starts a game of its own
  // The game started by the difficulty change has already been reported, so the count starts again
  // from zero.
  view.boardsReplaced = 0;
  std::vector<int> hiddenSeen;
  // The hook counts hidden cells at the moment of the call. A single entry of 54 proves both that
  // it ran once and that the board was already in place.
  view.whenBoardReplaced = [&] { hiddenSeen.push_back(HiddenCount(game)); };
  session.NewGame();
  EXPECT_EQ(hiddenSeen, std::vector<int>{54});
  view.cellCount = 80;
  EXPECT_THROW(session.NewGame(), GameError);
  EXPECT_EQ(view.boardsReplaced, 1);  // a refused game replaced nothing
}

TEST_F(NewGameTest, DifficultyChangeStartsAGameOnlyWhenTheShownValueDiffers) {
  session.ChangeDifficulty(1);  // the label already shows "1"
  // A stopped clock and no panel resize are the signs that no game was started.
  EXPECT_FALSE(game.ClockOn());
  EXPECT_EQ(view.panelResizes, 0);
  session.ChangeDifficulty(7);
  EXPECT_EQ(game.DifficultValueLText(), "7");
  // 14 + 4 * 7 = 42, so the new game was dealt at the new difficulty and not the old one.
  EXPECT_EQ(HiddenCount(game), 42);
  const int resizes = view.panelResizes;
  session.ChangeDifficulty(7);
  EXPECT_EQ(view.panelResizes, resizes);
}

TEST_F(NewGameTest, TickingTrainingKeepsTheGameAndUntickingStartsANewOne) {
  session.NewGame();
  game.CountMistake();
  game.Timer1Timer();
  const auto board = game.Cells;
  session.ChangeTraining(true);
  EXPECT_TRUE(game.Training() && game.TreningErrLVisible());
  EXPECT_EQ(game.MistakeCount, 1);
  EXPECT_EQ(game.ElapsedSeconds, 1);
  EXPECT_EQ(CellText(game.Cells[0]), CellText(board[0]));
  session.ChangeTraining(false);
  EXPECT_FALSE(game.TreningErrLVisible());
  EXPECT_EQ(game.MistakeCount, 0);
  EXPECT_EQ(game.ElapsedSeconds, 0);
}

TEST(IndexToColRow, GivesColumnAndRowAndRefusesIndicesAbove80) {
  // Column is index % 9 + 1 and row is index / 9 + 1, so 8 ends the first row and 9 begins the
  // second.
  EXPECT_EQ(Game::IndexToColRow(0), (ColRow{1, 1}));
  EXPECT_EQ(Game::IndexToColRow(8), (ColRow{9, 1}));
  EXPECT_EQ(Game::IndexToColRow(9), (ColRow{1, 2}));
  EXPECT_EQ(Game::IndexToColRow(80), (ColRow{9, 9}));
  try {
    Game::IndexToColRow(81);
    FAIL() << "no error";
  } catch (const GameError& error) {
    EXPECT_STREQ(error.what(), "Error 001: Значение должно быть от 0 до 80");
  }
}

// No game is started here: the positions must be there from construction.
TEST_F(NewGameTest, CellsKnowTheirColumnAndRowFromTheStart) {
  EXPECT_EQ(game.Cells[8].Column, 9);
  EXPECT_EQ(game.Cells[8].Row, 1);
  EXPECT_EQ(game.Cells[80].Column, 9);
  EXPECT_EQ(game.Cells[80].Row, 9);
}

TEST_F(NewGameTest, WinNeedsAll81CellsSolved) {
  session.NewGame();
  for (int k = 0; k < 80; ++k)
    game.OpenCell(k);
  // Cell 80 may be a given on this board, so it is cleared explicitly to leave exactly one of the
  // 81 unsolved.
  game.ClearCell(80);
  EXPECT_FALSE(game.CheckWin());
  game.OpenCell(80);
  EXPECT_TRUE(game.CheckWin());
}

// A digit has a fixed place and a missing one leaves a blank there, so the layout never shifts.
// Digit 5 is in the middle of the second line, whether or not 4 and 6 are marked.
TEST(MarksText, LaysTheMarksOutInThreeLinesOfFive) {
  struct Case {
    DigitSet marks;
    const char* text;
  };
  const Case cases[] = {
      {DigitBit(1) | DigitBit(5) | DigitBit(9), "1    \r\n  5  \r\n    9"},
      {DigitBit(1) | DigitBit(2) | DigitBit(3), "1 2 3\r\n     \r\n     "},
      {kNoDigits, "     \r\n     \r\n     "},
      {kAllDigits, "1 2 3\r\n4 5 6\r\n7 8 9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MarksText(c.marks), c.text) << c.marks;
}

// A solved cell reads its digit whatever marks it kept; an open one its marks, or nothing without any.
TEST(CellText, ShowsTheDigitOfASolvedCellElseItsMarks) {
  struct Case {
    bool solved;
    DigitSet marks;
    const char* text;
  };
  const Case cases[] = {
      {true, kNoDigits, "7"},
      {true, DigitBit(2), "7"},
      {false, DigitBit(1) | DigitBit(5) | DigitBit(9), "1    \r\n  5  \r\n    9"},
      {false, kNoDigits, ""},
  };
  // The last case differs from MarksText: an open cell without marks gives an empty string, not
  // three lines of blanks.
  for (const Case& c : cases) {
    GameCell cell;
    cell.Solution = 7;
    cell.Solved = c.solved;
    cell.Marks = c.marks;
    EXPECT_EQ(CellText(cell), c.text) << c.solved << " " << c.marks;
    EXPECT_EQ(CellPressed(cell, false), c.solved);
    // The second argument presses a cell whether it is solved or not.
    EXPECT_TRUE(CellPressed(cell, true));
  }
}

TEST_F(NewGameTest, ClockCountsTicksAndShowsThem) {
  session.NewGame();
  struct Case {
    int ticks;
    const char* text;
  };
  // The count carries over between cases, so the ticks are totals: 59, then 3541 more to reach
  // 3600, then 32400 more.
  int done = 0;
  for (const Case& c : {Case{59, "0:00:59"}, Case{3600, "1:00:00"}, Case{36000, "10:00:00"}}) {
    for (; done < c.ticks; ++done)
      game.Timer1Timer();
    EXPECT_EQ(game.TimeLText(), c.text);
    EXPECT_EQ(game.ElapsedSeconds, c.ticks);
  }
}

TEST_F(NewGameTest, MinimisingPausesAndRestoringResumesTheClockOnce) {
  session.NewGame();
  session.Pause();
  session.Pause();
  EXPECT_FALSE(game.ClockOn());
  session.Resume();
  session.Resume();   // already on: no fresh period
  session.NewGame();  // on already: nothing either
  // Three switches for six calls: on by the first game, off by the first pause, on by the first
  // resume. The repeated calls leave no entry.
  EXPECT_EQ(view.clockSwitches, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace sudoku
