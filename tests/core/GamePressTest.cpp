// A press on a cell: the chooser's page and place, marks, right and wrong digits in both modes.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::FirstHiddenCell;
using testing::ScriptedDialogs;
using testing::SolveAllBut;
using testing::UnusedStore;
using testing::WrongDigitFor;
using Kinds = std::vector<std::string>;

// Presses cells through a GameSession whose dialogs are scripted, and checks the outcome, the
// cell, the clock and the dialogs shown. SetUp starts a game at difficulty 10 and picks its first
// hidden cell as the target. Press queues the chooser's answer before it calls the session, since
// the session asks for it during the call. Questions take their answers from yesNoAnswers, and
// whileOpen lets a test look at the game while a dialog is open. After a new game the target must
// be looked up again, because the board is another one.
class PressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests compare message texts word for word, so the language has to be fixed first.
    ApplyLanguage("rus_int");
    session.SetDialogs(&dialogs);
    session.ChangeDifficulty(10);
    cell = FirstHiddenCell(game);
    // With no hidden cell the index would be -1; a fatal failure here keeps the test body from
    // using it.
    ASSERT_GE(cell, 0);
  }
  PressOutcome Press(int index, int digit, MouseButton button = MouseButton::Left,
                     DigitSet marks = kNoDigits) {
    // Digit 0 stands for a chooser closed without a choice; the marks come back with it either
    // way.
    dialogs.chooserAnswers.push_back({digit, marks});
    return session.Press(index, button, frame);
  }
  int Solution() const { return game.Cells[cell].Solution; }

  FakeView view;
  ScriptedDialogs dialogs;
  GameSession session{view, UnusedStore(), 99};
  Game& game = session.Model();
  CellFrame frame{100, 50, {10, 10, 48, 42}};
  int cell = -1;
};

TEST_F(PressTest, SolvedCellIgnoresEveryButton) {
  game.OpenCell(cell);
  for (MouseButton button : {MouseButton::Left, MouseButton::Other}) {
    // This calls the session directly, because no chooser may open and a queued answer would be
    // left over.
    EXPECT_EQ(session.Press(cell, button, frame), PressOutcome::Ignored);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PressTest, LeftOpensTheDigitPageOtherButtonsTheMarksPageWithTheCellsMarks) {
  game.SetCellMarks(cell, DigitBit(4));
  // The answer hands the cell's own marks back. Closing stores what the chooser returns, so an
  // empty set would wipe the marks before the second press.
  Press(cell, 0, MouseButton::Left, DigitBit(4));
  Press(cell, 0, MouseButton::Other, DigitBit(4));
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[0].Page, ChooserPage::Digits);
  EXPECT_EQ(dialogs.requests[1].Page, ChooserPage::Marks);
  EXPECT_EQ(dialogs.requests[0].Marks, DigitBit(4));
}

// The frame is the same in both cases, so only the cell's column and row decide the side. At 6 the
// chooser goes right and below, to (168, 167); at 7 it goes left and above, to (-8, -13), and the
// negative position is kept.
TEST_F(PressTest, ChooserOpensBesideTheCellAndTowardsTheBoardsMiddle) {
  struct Case {
    int column, row, left, top;
  };
  // Window at (100, 50), cell at (10, 10) 48 x 42, chooser 128 x 138.
  for (const Case& c : {Case{6, 6, 100 + 10 + 48 + 10, 50 + 10 + 42 + 65},
                        Case{7, 7, 100 + 10 + 10 - 128, 50 + 10 + 65 - 138}}) {
    // Column 6, row 6 gives 5 * 9 + 5 = 50.
    const int index = (c.row - 1) * 9 + c.column - 1;
    // The cell may be a given, and a solved cell would ignore the press.
    game.ClearCell(index);
    Press(index, 0);
    EXPECT_EQ(dialogs.requests.back().Left, c.left) << c.column;
    EXPECT_EQ(dialogs.requests.back().Top, c.top) << c.row;
  }
}

TEST_F(PressTest, ClosingWithoutADigitStoresTheMarksAndReleasesTheCell) {
  EXPECT_EQ(Press(cell, 0, MouseButton::Left, DigitBit(1) | DigitBit(5) | DigitBit(9)),
            PressOutcome::MarksStored);
  EXPECT_EQ(game.Cells[cell].Marks, DigitBit(1) | DigitBit(5) | DigitBit(9));
  EXPECT_EQ(CellText(game.Cells[cell]), "1    \r\n  5  \r\n    9");
  EXPECT_FALSE(view.Pressed(game, cell));
  EXPECT_FALSE(game.Cells[cell].Solved);
  EXPECT_EQ(view.shownCells, std::vector<int>{cell});  // shown pressed while the chooser was open
}

TEST_F(PressTest, RightDigitOpensTheCellAndTheGameGoesOn) {
  EXPECT_EQ(Press(cell, Solution()), PressOutcome::Right);
  EXPECT_TRUE(game.Cells[cell].Solved && view.Pressed(game, cell));
  EXPECT_EQ(CellText(game.Cells[cell]), std::to_string(Solution()));
  // Other cells are still hidden, so no message or question may follow the chooser.
  EXPECT_EQ(dialogs.Kinds(), Kinds{"choose"});
}

TEST_F(PressTest, WrongDigitInTrainingWarnsCountsAndKeepsTheCellPressed) {
  session.ChangeTraining(true);
  game.SetCellMarks(cell, DigitBit(2));
  // The chooser returns mark 7 along with the wrong digit, but the cell must keep its mark 2:
  // returned marks are stored only when no digit was chosen.
  EXPECT_EQ(Press(cell, WrongDigitFor(game.Cells[cell]), MouseButton::Left, DigitBit(7)),
            PressOutcome::WrongCounted);
  EXPECT_EQ(dialogs.Kinds(), (Kinds{"choose", "warn"}));
  EXPECT_EQ(dialogs.shown[1].caption, "Ошибка");
  EXPECT_EQ(dialogs.shown[1].text, "Неправильно!!!");
  EXPECT_EQ(game.MistakeCount, 1);
  EXPECT_EQ(game.TreningErrLText(), "1");
  const GameCell& c = game.Cells[cell];
  // Pressed and solved part ways here: the cell stays down although its digit is not open.
  EXPECT_TRUE(view.Pressed(game, cell) && !c.Solved);
  EXPECT_EQ(c.Marks, DigitBit(2));
  EXPECT_EQ(CellText(c), MarksText(DigitBit(2)));
  EXPECT_TRUE(game.ClockOn());
}

TEST_F(PressTest, WrongDigitInNormalModeAsksAndStartsANewGameOrQuits) {
  dialogs.yesNoAnswers = {true};
  // The tick makes the elapsed time 1, so the zero below can only come from a new game.
  game.Timer1Timer();
  EXPECT_EQ(Press(cell, WrongDigitFor(game.Cells[cell])), PressOutcome::LostNewGame);
  EXPECT_EQ(dialogs.shown.back().caption, "Проигрыш");
  EXPECT_EQ(dialogs.shown.back().text, "Неправильно!!! Вы проиграли! Начать новую игру? Нет - Выход.");
  EXPECT_EQ(game.ElapsedSeconds, 0);  // a new game
  EXPECT_EQ(game.MistakeCount, 0);

  // A wrong digit never enters the cell: a game ended with No is stored as it stood before it.
  dialogs.yesNoAnswers = {false};
  // The answer Yes replaced the board, so the old index may now point to a given.
  cell = FirstHiddenCell(game);
  game.SetCellMarks(cell, DigitBit(3));
  const GameCell before = game.Cells[cell];
  EXPECT_EQ(Press(cell, WrongDigitFor(game.Cells[cell]), MouseButton::Left, DigitBit(3)),
            PressOutcome::LostQuit);
  EXPECT_TRUE(EndsProgram(PressOutcome::LostQuit));
  EXPECT_FALSE(game.Cells[cell].Solved);
  EXPECT_EQ(game.Cells[cell].Marks, before.Marks);
  EXPECT_EQ(CellText(game.Cells[cell]), CellText(before));
}

TEST_F(PressTest, ClockKeepsTickingWhileTheLossQuestionIsOpen) {
  dialogs.yesNoAnswers = {false};
  std::vector<std::string> timesSeen;
  dialogs.whileOpen = [&](const testing::Shown& s) {
    // The hook also runs for the chooser; without this filter its ticks would be added and the
    // time would be more than two seconds.
    if (s.kind != "ask") return;
    game.Timer1Timer();
    game.Timer1Timer();
    timesSeen.push_back(game.TimeLText());
  };
  Press(cell, WrongDigitFor(game.Cells[cell]));
  EXPECT_EQ(timesSeen, std::vector<std::string>{"0:00:02"});
  EXPECT_TRUE(game.ClockOn());
}

// A digit that breaks no row, column or block of the shown digits is still wrong unless it is the solution.
TEST_F(PressTest, DigitThatFitsTheRulesButIsNotTheSolutionIsWrong) {
  // In training a wrong digit ends in a warning, so the board stays and no question needs an
  // answer.
  session.ChangeTraining(true);
  // Only solved cells count as conflicts, as the player sees no others. The cell itself is in its
  // own row but is hidden, so it cannot block a digit. Blocks are compared by (n - 1) / 3, which
  // puts columns 4 to 6 in block column 1.
  const auto fits = [&](int index, int digit) {
    const ColRow at = Game::IndexToColRow(index);
    for (int k = 0; k < kCellCount; ++k) {
      const ColRow other = Game::IndexToColRow(k);
      const bool related =
          other.Column == at.Column || other.Row == at.Row ||
          ((other.Column - 1) / 3 == (at.Column - 1) / 3 && (other.Row - 1) / 3 == (at.Row - 1) / 3);
      if (related && game.Cells[k].Solved && game.Cells[k].Solution == digit) return false;
    }
    return true;
  };
  for (int k = 0; k < kCellCount; ++k) {
    if (game.Cells[k].Solved) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      if (digit == game.Cells[k].Solution || !fits(k, digit)) continue;
      EXPECT_EQ(Press(k, digit), PressOutcome::WrongCounted);
      EXPECT_FALSE(game.Cells[k].Solved);
      // One such digit proves the point, so the search ends at the first.
      return;
    }
  }
  // A board with no such digit must fail, or the test would pass without having checked anything.
  FAIL() << "no hidden cell has a second digit that fits";
}

TEST_F(PressTest, LastRightDigitReportsTheWinThenAsksWithAnEmptyCaption) {
  session.ChangeTraining(true);
  // Only the target is left open, so the next right digit wins.
  SolveAllBut(game, cell);
  dialogs.yesNoAnswers = {false};
  EXPECT_EQ(Press(cell, Solution()), PressOutcome::WonQuit);
  EXPECT_EQ(dialogs.Kinds(), (Kinds{"choose", "inform", "ask"}));
  EXPECT_EQ(dialogs.shown[2].caption, "");
  EXPECT_EQ(dialogs.shown[2].text, "Начать новую игру? Нет - Выход.");
  EXPECT_TRUE(game.CheckWin());
  // After No there is no new game to start the clock again, so it stays stopped.
  EXPECT_FALSE(game.ClockOn());

  dialogs.yesNoAnswers = {true};
  // The won board has no hidden cell left, so a new game is needed before a target can be found.
  session.NewGame();
  cell = FirstHiddenCell(game);
  SolveAllBut(game, cell);
  EXPECT_EQ(Press(cell, Solution()), PressOutcome::WonNewGame);
  // After Yes the session already holds a fresh, unsolved board with its clock running.
  EXPECT_FALSE(game.CheckWin());
  EXPECT_TRUE(game.ClockOn());
}

TEST_F(PressTest, WinStopsTheClockBeforeTheMessage) {
  session.ChangeTraining(true);
  SolveAllBut(game, cell);
  for (int i = 0; i < 312; ++i)
    game.Timer1Timer();
  // It starts as true so that the test also fails if the message never appears.
  bool clockOnAtMessage = true;
  dialogs.whileOpen = [&](const testing::Shown& s) {
    // The clock has to be read while the message is open: once Press returns, the new game has
    // switched it on again.
    if (s.kind == "inform") clockOnAtMessage = game.ClockOn();
  };
  Press(cell, Solution());
  EXPECT_FALSE(clockOnAtMessage);
  EXPECT_EQ(view.clockSwitches.back(), true);  // the new game after Yes
}

}  // namespace
}  // namespace sudoku
