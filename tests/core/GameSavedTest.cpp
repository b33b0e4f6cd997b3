// The game as a saved game: what it keeps, and a restore into a running program in the designed order.
#include <gtest/gtest.h>

#include <limits>

#include "GameTestSupport.h"
#include "SavedGameCompare.h"

namespace sudoku {
namespace {

using testing::ExpectSameGame;
using testing::FakeView;
using testing::FirstHiddenCell;
using testing::ScriptedDialogs;
using testing::UnusedStore;

// A game in progress at difficulty 7 in training mode, 312 seconds in, with a right digit, a wrong one and
// marks in it.
class SavedGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    playedSession.ChangeDifficulty(7);
    playedSession.ChangeTraining(true);
    const int first = FirstHiddenCell(played);
    played.JudgeDigit(first, played.Cells[first].Solution);
    const int second = FirstHiddenCell(played);
    played.JudgeDigit(second, testing::WrongDigitFor(played.Cells[second]));
    played.SetCellMarks(second, DigitBit(4));
    for (int i = 0; i < 312; ++i)
      played.Timer1Timer();
  }

  // A second program at its start-up: difficulty 5 from the file, normal mode, a new game.
  void StartUp() {
    session.ChangeDifficulty(5);
    session.NewGame();
  }

  FakeView playedView;
  GameSession playedSession{playedView, UnusedStore(), 41};
  Game& played = playedSession.Model();
  FakeView view;
  GameSession session{view, UnusedStore(), 42};
  Game& game = session.Model();
};

TEST_F(SavedGameFixture, KeepsTheGridTheSolvedCellsTheModeTheDifficultyAndTheSeconds) {
  const SavedGame saved = played.Saved();
  for (int k = 0; k < kCellCount; ++k) {
    const ColRow place = Game::IndexToColRow(k);
    EXPECT_EQ(saved.Solution[k], played.Elements.Grid[place.Column][place.Row]) << k;
    EXPECT_EQ(saved.Solution[k], played.Cells[k].Solution) << k;
    EXPECT_EQ(saved.Solved[k], played.Cells[k].Solved) << k;
  }
  EXPECT_TRUE(saved.Training);
  EXPECT_EQ(saved.Difficulty, 7);
  EXPECT_EQ(saved.Seconds, 312);
}

TEST_F(SavedGameFixture, RoundTripGivesTheSameGameWithItsMarksButWithoutMistakes) {
  StartUp();
  session.Restore(played.Saved());
  ExpectSameGame(game.Saved(), played.Saved());
  EXPECT_TRUE(game.Training());
  EXPECT_EQ(game.DifficultyPosition(), 7);
  EXPECT_EQ(game.DifficultValueLText(), "7");
  EXPECT_EQ(game.GameDifficulty, 7);
  for (int k = 0; k < kCellCount; ++k) {
    const GameCell& cell = game.Cells[k];
    EXPECT_EQ(cell.Solution, played.Cells[k].Solution) << k;
    EXPECT_EQ(cell.Marks, played.Cells[k].Marks) << k;
    EXPECT_EQ(view.Pressed(game, k), cell.Solved) << k;
    const std::string marks = cell.Marks == kNoDigits ? "" : MarksText(cell.Marks);
    EXPECT_EQ(CellText(cell), cell.Solved ? std::to_string(cell.Solution) : marks) << k;
  }
  EXPECT_EQ(game.MistakeCount, 0);
  EXPECT_EQ(game.TreningErrLText(), "0");
  EXPECT_EQ(game.ElapsedSeconds, 312);
  EXPECT_EQ(game.TimeLText(), "0:05:12");
  EXPECT_TRUE(game.ClockOn());
  game.Timer1Timer();
  EXPECT_EQ(game.TimeLText(), "0:05:13");  // the clock counts on from the stored time
}

TEST_F(SavedGameFixture, RestoredBoardIsTheOneThatStaysWhateverTheHandlersStarted) {
  struct Case {
    const char* name;
    bool startTraining;
    int startDifficulty;
    bool savedTraining;
    int savedDifficulty;
    bool newGameExpected;  // a handler started a game before the board was put back
  };
  const Case cases[] = {
      {"same mode and difficulty", false, 5, false, 5, false},
      {"training ticked", false, 5, true, 5, false},
      {"training unticked", true, 5, false, 5, true},
      {"difficulty moved", false, 5, false, 9, true},
      {"both changed", true, 3, false, 10, true},
  };
  for (const Case& c : cases) {
    FakeView startView;
    GameSession startSession{startView, UnusedStore(), 43};
    Game& start = startSession.Model();
    startSession.ChangeDifficulty(c.startDifficulty);
    startSession.NewGame();
    startSession.ChangeTraining(c.startTraining);
    start.CountMistake();  // the count of the start-up stays unless a new game resets it
    const auto shownBefore = start.Elements.Shown;

    SavedGame saved = played.Saved();
    saved.Training = c.savedTraining;
    saved.Difficulty = c.savedDifficulty;
    startSession.Restore(saved);

    ExpectSameGame(start.Saved(), saved);
    EXPECT_EQ(start.DifficultyPosition(), c.savedDifficulty) << c.name;
    EXPECT_EQ(start.Training(), c.savedTraining) << c.name;
    EXPECT_EQ(start.MistakeCount, c.newGameExpected ? 0 : 1) << c.name;
    EXPECT_EQ(start.Elements.Shown != shownBefore, c.newGameExpected) << c.name;
  }
}

TEST_F(SavedGameFixture, WonGameComesBackCompleteAndAcceptsNoInput) {
  testing::SolveAllBut(played, -1);
  ASSERT_TRUE(played.CheckWin());
  StartUp();
  ScriptedDialogs dialogs;
  session.SetDialogs(&dialogs);
  session.Restore(played.Saved());
  EXPECT_TRUE(game.CheckWin());
  for (int k = 0; k < kCellCount; ++k) {
    EXPECT_EQ(session.Press(k, MouseButton::Left, CellFrame{}), PressOutcome::Ignored);
    EXPECT_EQ(session.Enter(k, testing::WrongDigitFor(game.Cells[k])), PressOutcome::Ignored);
    EXPECT_FALSE(session.StoreMarks(k, DigitBit(1)));
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(game.ClockOn());  // until the player starts a new game
}

TEST_F(SavedGameFixture, GridOfTheRestoredGameBelongsToTheGenerator) {
  StartUp();
  session.Restore(played.Saved());
  EXPECT_EQ(game.Elements.Grid, played.Elements.Grid);
}

TEST_F(SavedGameFixture, TellsTheViewOnceTheSavedBoardIsInTheCells) {
  StartUp();
  const SavedGame saved = played.Saved();
  view.boardsReplaced = 0;
  bool savedBoardSeen = false;
  view.whenBoardReplaced = [&] {
    savedBoardSeen = true;
    for (int k = 0; k < kCellCount; ++k)
      savedBoardSeen = savedBoardSeen && game.Cells[k].Solved == saved.Solved[k];
  };
  session.Restore(saved);
  EXPECT_TRUE(savedBoardSeen);
  // Difficulty 7 differs from the start-up's 5: that handler's new game tells the view first.
  EXPECT_EQ(view.boardsReplaced, 2);
}

TEST_F(SavedGameFixture, AGameNoDecoderGivesChangesNothing) {
  StartUp();
  const SavedGame before = game.Saved();
  const int seconds = 5;
  SavedGame zeroDigit = played.Saved();
  zeroDigit.Solution[40] = 0;
  SavedGame tenDigit = played.Saved();
  tenDigit.Solution[0] = 10;
  SavedGame difficulty = played.Saved();
  difficulty.Difficulty = 11;
  SavedGame negative = played.Saved();
  negative.Seconds = -seconds;
  for (const SavedGame& bad : {zeroDigit, tenDigit, difficulty, negative}) {
    const int replacedBefore = view.boardsReplaced;
    EXPECT_THROW(session.Restore(bad), std::invalid_argument);
    ExpectSameGame(game.Saved(), before);
    EXPECT_EQ(view.boardsReplaced, replacedBefore);
  }
}

// A hand-edited save with a matching digest may start the clock just below the top of its range: the
// clock stops at the top instead of wrapping to a negative time.
TEST_F(SavedGameFixture, TheClockStopsAtTheTopOfItsRange) {
  constexpr int kTop = std::numeric_limits<int>::max();
  for (const int start : {kTop - 2, kTop}) {
    SavedGame saved = played.Saved();
    saved.Seconds = start;
    game.Restore(saved);
    for (int tick = 0; tick < 5; ++tick)
      game.Timer1Timer();
    EXPECT_EQ(game.ElapsedSeconds, kTop) << start;
    EXPECT_EQ(game.TimeLText(), "596523:14:07") << start;
    EXPECT_EQ(game.Saved().Seconds, kTop) << start;
  }
}

}  // namespace
}  // namespace sudoku
