// The session's conversation: for each verdict, the order of what the window is told and what the player is
// asked, and the one place where every game's end arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

using testing::FirstHiddenCell;
using testing::ScriptedDialogs;
using testing::SolveAllBut;
using testing::UnusedStore;
using testing::WrongDigitFor;
using Log = std::vector<std::string>;

// Writes every call of the view, every dialog (with the mistake count while it is open) and every game's
// end into one log, in the order they happen.
class RecordingView : public IGameView {
 public:
  explicit RecordingView(Log& log) : log_(log) {}
  int PanelCellCount() const override { return kCellCount; }
  void ShowCell(int index) override { log_.push_back("cell " + std::to_string(index)); }
  // Holding a cell down is seen by the ShowCell that follows it.
  void HoldCell(int, bool) override {}
  void PanelResize() override { log_.push_back("resize"); }
  void SetClockRunning(bool on) override { log_.push_back(on ? "clock on" : "clock off"); }
  void BoardReplaced() override { log_.push_back("board"); }

 private:
  Log& log_;
};

const char* EndName(GameEnd end) {
  switch (end) {
    case GameEnd::Won:
      return "end won";
    case GameEnd::Lost:
      return "end lost";
    case GameEnd::Abandoned:
      return "end abandoned";
  }
  return "end ?";
}

struct Conversation {
  Log log;
  RecordingView view{log};
  ScriptedDialogs dialogs;
  GameSession session{view, UnusedStore(), 31};
  Game& game = session.Model();
  int cell = -1;

  explicit Conversation(bool training) {
    ApplyLanguage("rus_int");
    session.SetDialogs(&dialogs);
    session.ChangeDifficulty(8);
    session.ChangeTraining(training);
    cell = FirstHiddenCell(game);
    dialogs.whileOpen = [this](const testing::Shown& shown) {
      log.push_back(shown.kind + " (mistakes " + std::to_string(game.MistakeCount) + ")");
    };
    session.SetGameEndListener([this](GameEnd end, const Game&) { log.push_back(EndName(end)); });
    log.clear();
  }
};

TEST(GameSession, TellsAndAsksInTheDesignedOrderForEachVerdict) {
  enum class Digit { Right, Wrong };
  struct Case {
    const char* name;
    bool training;
    bool last;
    Digit digit;
    bool yes;
    PressOutcome outcome;
    Log expected;  // after the cell is shown pressed
  };
  const Case cases[] = {
      {"right", false, false, Digit::Right, true, PressOutcome::Right, {"resize", "resize"}},
      // The warning is read before the mistake is counted.
      {"wrong in training",
       true,
       false,
       Digit::Wrong,
       true,
       PressOutcome::WrongCounted,
       {"warn (mistakes 0)", "resize"}},
      {"lost, quit",
       false,
       false,
       Digit::Wrong,
       false,
       PressOutcome::LostQuit,
       {"end lost", "ask (mistakes 0)"}},
      {"lost, new game",
       false,
       false,
       Digit::Wrong,
       true,
       PressOutcome::LostNewGame,
       {"end lost", "ask (mistakes 0)", "board", "resize"}},
      {"won, quit",
       false,
       true,
       Digit::Right,
       false,
       PressOutcome::WonQuit,
       {"resize", "clock off", "input (mistakes 0)", "records (mistakes 0)", "end won", "ask (mistakes 0)"}},
      {"won in training, new game",
       true,
       true,
       Digit::Right,
       true,
       PressOutcome::WonNewGame,
       {"resize", "clock off", "inform (mistakes 0)", "end won", "ask (mistakes 0)", "board", "resize",
        "clock on"}},
  };
  for (const Case& c : cases) {
    Conversation s(c.training);
    if (c.last) SolveAllBut(s.game, s.cell);
    s.dialogs.yesNoAnswers = {c.yes};
    const int digit =
        c.digit == Digit::Right ? s.game.Cells[s.cell].Solution : WrongDigitFor(s.game.Cells[s.cell]);
    EXPECT_EQ(s.session.Enter(s.cell, digit), c.outcome) << c.name;
    Log expected{"cell " + std::to_string(s.cell)};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(s.log, expected) << c.name;
    EXPECT_EQ(s.session.GameInProgress(),
              c.outcome == PressOutcome::Right || c.outcome == PressOutcome::WrongCounted ||
                  c.outcome == PressOutcome::LostNewGame || c.outcome == PressOutcome::WonNewGame)
        << c.name;
  }
}

TEST(GameSession, APressAsksTheChooserFirstThenRunsTheSameConversation) {
  Conversation s(true);
  s.dialogs.chooserAnswers.push_back({WrongDigitFor(s.game.Cells[s.cell]), kNoDigits});
  EXPECT_EQ(s.session.Press(s.cell, MouseButton::Left, CellFrame{}), PressOutcome::WrongCounted);
  EXPECT_EQ(s.log,
            (Log{"cell " + std::to_string(s.cell), "choose (mistakes 0)", "warn (mistakes 0)", "resize"}));
  EXPECT_EQ(s.game.MistakeCount, 1);
}

// Statistics and the like hook in at one place: each game's end arrives there exactly once.
TEST(GameSession, EveryGamesEndArrivesOnceAtOnePlace) {
  Conversation s(false);
  std::vector<int> hiddenAtEnd;
  s.session.SetGameEndListener([&](GameEnd end, const Game& game) {
    s.log.push_back(EndName(end));
    hiddenAtEnd.push_back(testing::HiddenCount(game));
  });
  const int hidden = testing::HiddenCount(s.game);
  s.session.NewGame();                           // abandoned by a new game
  s.session.ChangeDifficulty(3);                 // abandoned by the track bar
  s.session.ChangeTraining(true);                // ticking keeps the game
  s.session.ChangeTraining(false);               // unticking starts one
  s.session.Restore(s.session.Model().Saved());  // replaced by a saved game
  s.dialogs.yesNoAnswers = {false};
  s.session.Enter(FirstHiddenCell(s.game), WrongDigitFor(s.game.Cells[FirstHiddenCell(s.game)]));
  s.session.Quit();  // already lost: nothing more ends
  s.session.NewGame();
  s.session.Quit();
  s.session.Quit();
  Log ends;
  for (const std::string& line : s.log)
    if (line.rfind("end ", 0) == 0) ends.push_back(line);
  EXPECT_EQ(ends, (Log{"end abandoned", "end abandoned", "end abandoned", "end abandoned", "end lost",
                       "end abandoned"}));
  EXPECT_EQ(hiddenAtEnd.front(), hidden);  // the listener sees the game that ended, not its successor
}

}  // namespace
}  // namespace sudoku
