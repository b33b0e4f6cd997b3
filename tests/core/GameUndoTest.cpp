// Undo and redo through the session, as sequences of the player's steps: marks, filled candidates, right
// and wrong digits, a win, a loss and a new game; and the player's pause of the clock.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "game/PlayAids.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::FirstHiddenCell;
using testing::ScriptedDialogs;
using testing::SolveAllBut;
using testing::UnusedStore;
using testing::WrongDigitFor;

// Plays short scripts of named steps against a real session with a fake view and scripted dialogs,
// then checks the cells, the history flags, the mistakes and the clock. A test builds a Table,
// which starts a seeded game and picks its first hidden cell, and most steps become session calls
// on that cell. The view and the dialogs are declared before the session, so they outlive it. A
// step that ends the game asks a yes/no question, so its answer must be queued beforehand.
struct Table {
  FakeView view;
  ScriptedDialogs dialogs;
  GameSession session{view, UnusedStore(), 31};
  Game& game = session.Model();
  int cell = -1;

  // The cell is picked last, because a new game replaces the board and with it the set of hidden
  // cells.
  explicit Table(bool training) {
    ApplyLanguage("rus_int");
    session.SetDialogs(&dialogs);
    session.ChangeDifficulty(8);
    session.ChangeTraining(training);
    session.NewGame();
    cell = FirstHiddenCell(game);
  }

  // One step of a sequence: "mark N", "fill", "right", "wrong", "win", "new", "tick", "undo", "redo".
  void Run(const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    int digit = 0;
    // A verb without a number leaves digit at 0, as the second read fails at the end of the text.
    // An unknown verb matches no branch and does nothing.
    words >> verb >> digit;
    if (verb == "mark") session.ToggleMark(cell, digit);
    if (verb == "fill") session.FillCandidates();
    if (verb == "right") session.Enter(cell, game.Cells[cell].Solution);
    if (verb == "wrong") session.Enter(cell, WrongDigitFor(game.Cells[cell]));
    if (verb == "win") {
      // The other cells are opened on the model itself, so the Enter that follows is this step's
      // one session call.
      SolveAllBut(game, cell);
      session.Enter(cell, game.Cells[cell].Solution);
    }
    if (verb == "new") {
      session.NewGame();
      // The old index may be an open cell on the new board, so later steps and checks need a fresh
      // one.
      cell = FirstHiddenCell(game);
    }
    if (verb == "tick") session.Tick();
    if (verb == "undo") session.Undo();
    if (verb == "redo") session.Redo();
  }
};

DigitSet Digits(std::initializer_list<int> digits) {
  DigitSet set = kNoDigits;
  for (int d : digits)
    set = WithDigit(set, d);
  return set;
}

// Another hidden cell in the row of `cell`, or -1.
int HiddenCellInRowAfter(const Game& game, int cell) {
  // The scan starts at the row's first cell: for cell 13 it covers 9 to 17. The result lies after
  // `cell` when, as in these tests, `cell` is the first hidden one.
  for (int k = cell / 9 * 9; k < (cell / 9 + 1) * 9; ++k)
    if (k != cell && !game.Cells[k].Solved) return k;
  return -1;
}

// Each case runs on a fresh table. In the wrong-digit case "mark 3" is the one recorded step and
// the wrong digit only raises the mistakes to 1, so the undo takes back the mark and leaves
// nothing more to undo. In the clock case the undone mark was made at second 1, yet the count
// stays at 2.
TEST(GameUndo, StepsBackAndForthWithinTheRules) {
  struct Case {
    const char* name;
    bool training;
    std::vector<std::string> steps;
    DigitSet marks;
    bool solved;
    bool canUndo;
    bool canRedo;
    int mistakes;
    int seconds;
  };
  // The no to the question after a win or a loss keeps the finished game on the board.
  const Case cases[] = {
      {"a mark undone", false, {"mark 3", "mark 5", "undo"}, Digits({3}), false, true, true, 0, 0},
      {"every mark undone",
       false,
       {"mark 3", "mark 5", "undo", "undo", "undo"},
       kNoDigits,
       false,
       false,
       true,
       0,
       0},
      {"undone and redone", false, {"mark 3", "undo", "redo"}, Digits({3}), false, true, false, 0, 0},
      {"a new change forgets the redo",
       false,
       {"mark 3", "undo", "mark 4"},
       Digits({4}),
       false,
       true,
       false,
       0,
       0},
      {"filled candidates are one step",
       false,
       {"mark 3", "fill", "undo"},
       Digits({3}),
       false,
       true,
       true,
       0,
       0},
      {"a right digit undone", false, {"mark 3", "right", "undo"}, Digits({3}), false, true, true, 0, 0},
      {"a right digit redone", false, {"right", "undo", "redo"}, kNoDigits, true, true, false, 0, 0},
      {"a wrong digit is no step, its mistake stays",
       true,
       {"mark 3", "wrong", "undo"},
       kNoDigits,
       false,
       false,
       true,
       1,
       0},
      {"the clock never goes back",
       false,
       {"tick", "mark 3", "tick", "undo"},
       kNoDigits,
       false,
       false,
       true,
       0,
       2},
      {"nothing to undo after a win",
       false,
       {"mark 3", "win", "undo"},
       Digits({3}),
       true,
       false,
       false,
       0,
       0},
      {"nothing to undo after a loss",
       false,
       {"mark 3", "wrong", "undo"},
       Digits({3}),
       false,
       false,
       false,
       0,
       0},
      {"a new game clears the history",
       false,
       {"mark 3", "new", "undo"},
       kNoDigits,
       false,
       false,
       false,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.training);
    table.dialogs.yesNoAnswers = {false};
    for (const std::string& step : c.steps)
      table.Run(step);
    const GameCell& cell = table.game.Cells[table.cell];
    EXPECT_EQ(cell.Marks, c.marks);
    EXPECT_EQ(cell.Solved, c.solved);
    EXPECT_FALSE(c.canRedo && table.view.Pressed(table.game, table.cell) && !cell.Solved)
        << "an undone cell comes back released";
    EXPECT_EQ(table.session.CanUndo(), c.canUndo);
    EXPECT_EQ(table.session.CanRedo(), c.canRedo);
    EXPECT_EQ(table.game.MistakeCount, c.mistakes);
    EXPECT_EQ(table.game.ElapsedSeconds, c.seconds);
    for (const GameCell& other : table.game.Cells)
      EXPECT_TRUE(!other.Given || other.Solved) << "a given never undoes";
  }
}

// The peer carries the solution digit as its mark, so opening the cell strikes that mark out. A
// single undo must bring back both, which shows that the digit and the cleaning are one step in
// the history.
TEST(GameUndo, AutoCleanedMarksComeBackWithTheirDigit) {
  Table table(false);
  table.session.SetAutoCleanMarks(true);
  const int digit = table.game.Cells[table.cell].Solution;
  const int peer = HiddenCellInRowAfter(table.game, table.cell);
  ASSERT_GE(peer, 0);
  table.session.StoreMarks(peer, Digits({digit}));
  table.Run("right");
  EXPECT_EQ(table.game.Cells[peer].Marks, kNoDigits);
  table.Run("undo");
  EXPECT_EQ(table.game.Cells[peer].Marks, Digits({digit}));
  EXPECT_FALSE(table.game.Cells[table.cell].Solved);
}

TEST(GameUndo, WithoutAutoCleanMarksStay) {
  Table table(false);
  const int digit = table.game.Cells[table.cell].Solution;
  const int peer = HiddenCellInRowAfter(table.game, table.cell);
  ASSERT_GE(peer, 0);
  table.session.StoreMarks(peer, Digits({digit}));
  table.Run("right");
  EXPECT_EQ(table.game.Cells[peer].Marks, Digits({digit}));
}

// PauseGame and ResumeGame are the player's pause, Pause and Resume the window's. Resume must not
// start a clock the player stopped, and the final list of just {false, true} shows that the
// window's pair sent the view no switch in between.
TEST(GamePause, StopsTheClockUntilThePlayerResumes) {
  Table table(false);
  table.view.clockSwitches.clear();
  ASSERT_TRUE(table.session.PauseGame());
  EXPECT_TRUE(table.session.Paused());
  EXPECT_EQ(table.view.clockSwitches, std::vector<bool>{false});
  EXPECT_FALSE(table.game.ClockOn());
  // Minimised and restored while paused: the clock stays stopped.
  table.session.Pause();
  table.session.Resume();
  EXPECT_FALSE(table.game.ClockOn());
  table.session.ResumeGame();
  EXPECT_FALSE(table.session.Paused());
  EXPECT_TRUE(table.game.ClockOn());
  EXPECT_EQ(table.view.clockSwitches, (std::vector<bool>{false, true}));
}

TEST(GamePause, ANewGameOrARestoredOneStartsUnpaused) {
  Table table(false);
  // Set directly instead of by ticking; a value other than zero would expose a restore that starts
  // the count afresh.
  table.game.ElapsedSeconds = 42;
  const SavedGame saved = table.game.Saved();
  table.session.PauseGame();
  table.session.Restore(saved);
  EXPECT_FALSE(table.session.Paused());
  EXPECT_TRUE(table.game.ClockOn());
  EXPECT_EQ(table.game.ElapsedSeconds, 42);
  table.session.PauseGame();
  table.session.NewGame();
  EXPECT_FALSE(table.session.Paused());
  EXPECT_TRUE(table.game.ClockOn());
}

TEST(GamePause, AFinishedGameHasNoPause) {
  Table table(false);
  // A yes would start a new game, which could be paused; the no keeps the won one on the board.
  table.dialogs.yesNoAnswers = {false};
  table.Run("win");
  EXPECT_FALSE(table.session.PauseGame());
  EXPECT_FALSE(table.session.Paused());
}

// A cell held down after a wrong digit chosen in its chooser is released by a step either way, and no other
// cell is left held.
TEST(GameUndo, AStepReleasesEveryHeldCell) {
  for (const char* step : {"undo", "redo"}) {
    SCOPED_TRACE(step);
    Table table(true);
    const int peer = HiddenCellInRowAfter(table.game, table.cell);
    ASSERT_GE(peer, 0);
    // The step to undo or redo is a mark in the peer, so the held cell has to be released by a
    // step that does not change it.
    table.session.StoreMarks(peer, Digits({1}));
    if (std::string(step) == "redo") table.Run("undo");
    table.dialogs.chooserAnswers = {ChooserAnswer{WrongDigitFor(table.game.Cells[table.cell]), kNoDigits}};
    const CellFrame frame{100, 50, {10, 10, 48, 42}};
    ASSERT_EQ(table.session.Press(table.cell, MouseButton::Left, frame), PressOutcome::WrongCounted);
    // Without a held cell to start with, the loop below would pass without showing anything.
    ASSERT_TRUE(table.view.Pressed(table.game, table.cell)) << "held after the wrong digit";
    table.Run(step);
    for (int k = 0; k < kCellCount; ++k)
      EXPECT_FALSE(table.view.Pressed(table.game, k) && !table.game.Cells[k].Solved) << k;
  }
}

// Marks stored and then all cleared again leave the cell's three blank lines; undo and redo bring back what
// the player saw at each step.
TEST(GameUndo, ClearedMarksShowAsThePlayerLeftThem) {
  // A cell never marked and a cell marked and then cleared hold the same empty set but show
  // different texts, so the test compares CellText and not Marks.
  Table table(false);
  const GameCell& cell = table.game.Cells[table.cell];
  EXPECT_EQ(CellText(cell), "");
  table.Run("mark 3");
  table.Run("mark 3");
  const std::string blank = MarksText(kNoDigits);
  EXPECT_EQ(CellText(cell), blank);
  // The history runs from "" to 3 to blank: two undos walk back to "", two redos return to blank,
  // and the last pair repeats the final step.
  const std::vector<std::pair<const char*, std::string>> steps = {
      {"undo", MarksText(Digits({3}))}, {"undo", ""},    {"redo", MarksText(Digits({3}))}, {"redo", blank},
      {"undo", MarksText(Digits({3}))}, {"redo", blank},
  };
  for (const auto& [step, text] : steps) {
    table.Run(step);
    EXPECT_EQ(CellText(cell), text) << step;
  }
}

}  // namespace
}  // namespace sudoku
