// The verdict on a digit without the chooser, its reports, the marks call, and the one-solution option.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "TempFolder.h"
#include "engine/Solver.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

using testing::FakeView;
using testing::FirstHiddenCell;
using testing::HiddenCount;
using testing::ScriptedDialogs;
using testing::SolveAllBut;
using testing::UnusedStore;
using testing::WrongDigitFor;
using Kinds = std::vector<std::string>;

// Checks the handling of a digit in layers: JudgeDigit on the model gives and applies the verdict,
// Report on the session turns a verdict into dialogs and an outcome, and Enter and Press run the
// whole way. One table of cases drives both the verdict test and the comparison of Enter with
// Press. For each case a CaseGame prepares a seeded board, so two games built from the same case
// start out identical and can be compared cell by cell.
enum class Digit { Right, Wrong };

struct VerdictCase {
  const char* name;
  bool training;
  bool lastHidden;  // every other cell solved already
  bool solvedCell;
  Digit digit;
  Verdict expected;
};

// A solved cell is ignored whatever the digit or mode. A wrong digit loses only outside training;
// in training it is counted, even in the last hidden cell.
const VerdictCase kVerdictCases[] = {
    {"right", false, false, false, Digit::Right, Verdict::Right},
    {"right in training", true, false, false, Digit::Right, Verdict::Right},
    {"last right", false, true, false, Digit::Right, Verdict::Won},
    {"last right in training", true, true, false, Digit::Right, Verdict::Won},
    {"wrong in normal mode", false, false, false, Digit::Wrong, Verdict::Lost},
    {"wrong in training", true, false, false, Digit::Wrong, Verdict::WrongCounted},
    {"last cell wrong in training", true, true, false, Digit::Wrong, Verdict::WrongCounted},
    {"solved cell, its digit", false, false, true, Digit::Right, Verdict::Ignored},
    {"solved cell, another digit", false, false, true, Digit::Wrong, Verdict::Ignored},
    {"solved cell in training", true, false, true, Digit::Wrong, Verdict::Ignored},
};

// A game at difficulty 10 with its first hidden cell chosen, set up as the case asks; its records table
// lives in a folder of its own.
struct CaseGame {
  // The folder comes first because the store's path is built from it, and it is destroyed last,
  // after the store and the session that use it.
  testing::TempFolder folder;
  IniFile store{folder.Path() / "settings.ini"};
  FakeView view;
  GameSession session{view, store, 77};
  Game& game = session.Model();
  int cell = -1;

  // A change of difficulty replaces the board, so the cell is chosen after it. Switching training
  // on keeps the game, so the index still holds afterwards.
  explicit CaseGame(const VerdictCase& c) {
    session.ChangeDifficulty(10);
    cell = FirstHiddenCell(game);
    if (c.training) session.ChangeTraining(true);
    if (c.lastHidden) SolveAllBut(game, cell);
    if (c.solvedCell) game.OpenCell(cell);
  }
  int DigitFor(Digit digit) const {
    // The wrong digit is the next one up, with 9 wrapping to 1, so it stays within 1 to 9 and
    // never equals the solution.
    return digit == Digit::Right ? game.Cells[cell].Solution : WrongDigitFor(game.Cells[cell]);
  }
};

// No dialogs are set on the game, so any question would throw: the verdict asks no one.
TEST(JudgeDigit, GivesTheVerdictAndAppliesItWithoutAskingAnyone) {
  for (const VerdictCase& c : kVerdictCases) {
    CaseGame s(c);
    // A copy, because JudgeDigit may change the cell in place; `after` below is a reference to the
    // live one.
    const GameCell before = s.game.Cells[s.cell];
    const int hiddenBefore = HiddenCount(s.game);
    EXPECT_EQ(s.game.JudgeDigit(s.cell, s.DigitFor(c.digit)), c.expected) << c.name;

    const GameCell& after = s.game.Cells[s.cell];
    const bool opened = c.expected == Verdict::Right || c.expected == Verdict::Won;
    EXPECT_EQ(after.Solved, opened || c.solvedCell) << c.name;
    EXPECT_EQ(HiddenCount(s.game), hiddenBefore - (opened ? 1 : 0)) << c.name;
    EXPECT_EQ(s.game.CheckWin(), c.expected == Verdict::Won) << c.name;
    // A lost game leaves the count at 0: only a wrong digit in training is counted.
    EXPECT_EQ(s.game.MistakeCount, c.expected == Verdict::WrongCounted ? 1 : 0) << c.name;
    if (!opened) {
      EXPECT_EQ(CellText(after), CellText(before)) << c.name;
    }
    EXPECT_TRUE(s.game.ClockOn()) << c.name;  // the win report, not the verdict, stops the clock
  }
}

TEST(JudgeDigit, RefusesADigitOutsideOneToNine) {
  FakeView view;
  GameSession session{view, UnusedStore(), 77};
  Game& game = session.Model();
  session.NewGame();
  const int cell = FirstHiddenCell(game);
  for (int digit : {0, 10, -1})
    EXPECT_THROW(game.JudgeDigit(cell, digit), std::out_of_range) << digit;
  EXPECT_THROW(session.Enter(cell, 0), std::out_of_range);
  // A refused digit must not leave the cell held down on the board.
  EXPECT_FALSE(view.Pressed(game, cell));
}

// A digit entered without the chooser leads to what a press choosing that digit leads to: the same outcome,
// messages, questions, cells and view calls, the chooser aside.
TEST(EnterDigit, ReportsExactlyAsAPressThatChoseTheDigit) {
  ApplyLanguage("rus_int");
  for (const VerdictCase& c : kVerdictCases) {
    for (bool yes : {true, false}) {
      // Both games use the same seed, so their boards agree, and so do the boards that follow when
      // a yes starts a new game.
      CaseGame pressed(c);
      CaseGame entered(c);
      ScriptedDialogs pressDialogs;
      ScriptedDialogs enterDialogs;
      pressed.session.SetDialogs(&pressDialogs);
      entered.session.SetDialogs(&enterDialogs);
      pressDialogs.yesNoAnswers = {yes};
      enterDialogs.yesNoAnswers = {yes};
      pressDialogs.chooserAnswers.push_back({pressed.DigitFor(c.digit), kNoDigits});
      const int views = pressed.view.panelResizes;

      const PressOutcome byPress =
          pressed.session.Press(pressed.cell, MouseButton::Left, CellFrame{0, 0, {0, 0, 40, 40}});
      const PressOutcome byEntry = entered.session.Enter(entered.cell, entered.DigitFor(c.digit));

      EXPECT_EQ(byEntry, byPress) << c.name << (yes ? ", Yes" : ", No");
      Kinds pressKinds = pressDialogs.Kinds();
      // The chooser is the one dialog that only a press shows. The check on the front covers a
      // press that ends without opening it.
      if (!pressKinds.empty() && pressKinds.front() == "choose") pressKinds.erase(pressKinds.begin());
      EXPECT_EQ(enterDialogs.Kinds(), pressKinds) << c.name;
      // The press has the chooser at index 0, so its dialog i + 1 pairs with dialog i of the
      // entry: after a loss, the question is shown[1] there and shown[0] here. The second bound
      // prevents reading past the end if the counts differ.
      for (std::size_t i = 0; i < enterDialogs.shown.size() && i + 1 < pressDialogs.shown.size(); ++i) {
        EXPECT_EQ(enterDialogs.shown[i].caption, pressDialogs.shown[i + 1].caption) << c.name;
        EXPECT_EQ(enterDialogs.shown[i].text, pressDialogs.shown[i + 1].text) << c.name;
      }
      for (int k = 0; k < kCellCount; ++k) {
        EXPECT_EQ(entered.game.Cells[k].Solved, pressed.game.Cells[k].Solved) << c.name << " cell " << k;
        EXPECT_EQ(entered.view.Pressed(entered.game, k), pressed.view.Pressed(pressed.game, k))
            << c.name << " cell " << k;
        EXPECT_EQ(CellText(entered.game.Cells[k]), CellText(pressed.game.Cells[k]))
            << c.name << " cell " << k;
      }
      EXPECT_EQ(entered.game.MistakeCount, pressed.game.MistakeCount) << c.name;
      EXPECT_EQ(entered.game.ClockOn(), pressed.game.ClockOn()) << c.name;
      EXPECT_EQ(entered.view.shownCells, pressed.view.shownCells) << c.name;
      EXPECT_EQ(entered.view.panelResizes - views, pressed.view.panelResizes - views) << c.name;
    }
  }
}

// Verdicts are handed straight to Report without judging a digit, so the board need not match
// them: Won is reported with cells still hidden. The queued no turns a win or a loss into its quit
// outcome. The win is taken in training, where a plain message stands in place of the name and
// records dialogs.
TEST(ReportVerdict, RunsTheDesignedMessagesForEachVerdict) {
  ApplyLanguage("rus_int");
  struct Case {
    Verdict verdict;
    bool training;
    PressOutcome expected;
    Kinds kinds;
  };
  const Case cases[] = {
      {Verdict::Ignored, false, PressOutcome::Ignored, {}},
      {Verdict::Right, false, PressOutcome::Right, {}},
      {Verdict::Won, true, PressOutcome::WonQuit, {"inform", "ask"}},
      {Verdict::WrongCounted, true, PressOutcome::WrongCounted, {"warn"}},
      {Verdict::Lost, false, PressOutcome::LostQuit, {"ask"}},
  };
  for (const Case& c : cases) {
    FakeView view;
    ScriptedDialogs dialogs;
    GameSession session{view, UnusedStore(), 5};
    session.SetDialogs(&dialogs);
    session.NewGame();
    session.ChangeTraining(c.training);
    dialogs.yesNoAnswers = {false};
    EXPECT_EQ(session.Report(c.verdict), c.expected);
    EXPECT_EQ(dialogs.Kinds(), c.kinds);
  }
}

TEST(StoreMarks, StoresAndReleasesAnUnsolvedCellAndLeavesASolvedOneAlone) {
  FakeView view;
  GameSession session{view, UnusedStore(), 77};
  Game& game = session.Model();
  session.NewGame();
  const int hidden = FirstHiddenCell(game);
  view.HoldCell(hidden, true);  // as after a wrong digit in training
  const int resizes = view.panelResizes;
  EXPECT_TRUE(session.StoreMarks(hidden, DigitBit(2) | DigitBit(7)));
  EXPECT_EQ(game.Cells[hidden].Marks, DigitBit(2) | DigitBit(7));
  EXPECT_EQ(CellText(game.Cells[hidden]), MarksText(DigitBit(2) | DigitBit(7)));
  EXPECT_FALSE(view.Pressed(game, hidden));
  // Storing marks asks for exactly one resize of the panel.
  EXPECT_EQ(view.panelResizes, resizes + 1);

  game.OpenCell(hidden);
  // Copied after the opening, so the refused call is compared with the solved cell and not with
  // the marks stored earlier.
  const GameCell solved = game.Cells[hidden];
  EXPECT_FALSE(session.StoreMarks(hidden, DigitBit(1)));
  EXPECT_EQ(game.Cells[hidden].Marks, solved.Marks);
  EXPECT_EQ(CellText(game.Cells[hidden]), CellText(solved));
}

}  // namespace
}  // namespace sudoku
