// The player's figures: what each way a game ends leaves in them, through the session and the settings file,
// the file's form read back, a damaged key, and the reset.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "GameTestSupport.h"
#include "TempFolder.h"
#include "game/Statistics.h"
#include "game/StatisticsRecorder.h"
#include "storage/StatsSection.h"
#include "texts/Languages.h"

namespace sudoku {

// Failures print the figures, not the bytes.
void PrintTo(const ModeStats& s, std::ostream* out) {
  *out << "started " << s.Started << " won " << s.Won << " lost " << s.Lost << " abandoned " << s.Abandoned
       << " hints " << s.Hints << " timed " << s.TimedWins << " total " << s.TotalSeconds << " best "
       << s.BestSeconds << " streak " << s.Streak << "/" << s.BestStreak << " times " << s.Times.size();
}

namespace {

using testing::FakeView;
using testing::FirstHiddenCell;
using testing::ScriptedDialogs;
using testing::SolveAllBut;
using testing::TempFolder;
using testing::WrongDigitFor;

// Days are counted from 1970-01-01. A fixed day makes the dates the recorder stores predictable.
constexpr int kToday = 20000;  // 2024-10-04
constexpr int kDifficulty = 4;

// One run of the program: a session on the folder's settings file whose game ends are counted.
struct ProgramRun {
  // The order of the members matters: the session is built from the view and the store, and the
  // recorder from the store, so those must be declared first. Destruction runs the other way, the
  // recorder going before the session.
  FakeView view;
  ScriptedDialogs dialogs;
  IniFile store;
  GameSession session;
  StatisticsRecorder recorder;

  explicit ProgramRun(const TempFolder& folder, bool training = false, std::uint32_t seed = 5,
                      bool counting = true)
      : store(folder / "settings.ini"), session(view, store, seed), recorder(store, [] { return kToday; }) {
    // Counting is switched on in the file itself, and committed before any game is played. With
    // counting false the key is not written at all, which is the state before the player has
    // chosen.
    if (counting) {
      IniFile::Batch batch(store);
      WriteStatisticsCounting(batch, true);
      batch.Commit();
    }
    ApplyLanguage("rus_int");
    session.SetDialogs(&dialogs);
    session.ChangeTraining(training);
    session.ChangeDifficulty(kDifficulty);
    // The recorder starts to listen only after the mode and the difficulty are set, so whatever
    // those two changes do to the session's first game happens before it is attached.
    recorder.Listen(session);
    dialogs.yesNoAnswers = {false};  // quit after a win or a loss
  }
  Game& Model() { return session.Model(); }

  // All cells but one are solved directly on the model, and the last digit goes through the
  // session, because that entry is what ends the game. The time must be set before it, since the
  // win is recorded with the seconds the model holds at that moment.
  void Win(int seconds) {
    const int cell = FirstHiddenCell(Model());
    SolveAllBut(Model(), cell);
    Model().ElapsedSeconds = seconds;
    session.Enter(cell, Model().Cells[cell].Solution);
  }
  // A single wrong digit is enough to end the game as lost.
  void Lose() {
    const int cell = FirstHiddenCell(Model());
    session.Enter(cell, WrongDigitFor(Model().Cells[cell]));
  }
  // One right digit makes the game count as started, so leaving it afterwards is an abandoned
  // game; an untouched game leaves no trace.
  void PlayOneDigit() {
    const int cell = FirstHiddenCell(Model());
    session.Enter(cell, Model().Cells[cell].Solution);
  }
};

ModeStats Expected(int started, int won, int lost, int abandoned) {
  ModeStats stats;
  stats.Started = started;
  stats.Won = won;
  stats.Lost = lost;
  stats.Abandoned = abandoned;
  return stats;
}

// The figures after a single win in normal mode without hints: with one timed win, the total and
// the best are both that win's seconds.
ModeStats TimedWin(int seconds, int hints = 0) {
  ModeStats stats = Expected(1, 1, 0, 0);
  stats.Streak = 1;
  stats.BestStreak = 1;
  stats.TimedWins = 1;
  stats.TotalSeconds = seconds;
  stats.BestSeconds = seconds;
  stats.Times = {{kToday, seconds}};
  stats.Hints = hints;
  return stats;
}

TEST(Statistics, EachWayAGameEndsLeavesItsCounts) {
  struct Case {
    const char* name;
    bool training;
    std::function<void(const TempFolder&, ProgramRun&)> play;
    ModeStats expected;  // at difficulty 4 in the case's mode
  };
  // A win with hints counts as won and extends the streak, but its time is left out: no timed win,
  // no total, no best and no entry in the list.
  ModeStats wonWithHints = Expected(1, 1, 0, 0);
  wonWithHints.Hints = 3;
  wonWithHints.Streak = 1;
  wonWithHints.BestStreak = 1;
  // A training win is timed like any other but does not touch the streaks.
  ModeStats trainingWin = TimedWin(70);
  trainingWin.Streak = 0;
  trainingWin.BestStreak = 0;
  // Starting from the 90 second win keeps the best at 90, the smaller of 90 and 120. The total
  // becomes 210, and the loss sets the streak back to 0 while the best streak stays 2.
  ModeStats twoWinsThenLoss = TimedWin(90);
  twoWinsThenLoss.Started = 3;
  twoWinsThenLoss.Won = 2;
  twoWinsThenLoss.Lost = 1;
  twoWinsThenLoss.Streak = 0;
  twoWinsThenLoss.BestStreak = 2;
  twoWinsThenLoss.TimedWins = 2;
  twoWinsThenLoss.TotalSeconds = 90 + 120;
  twoWinsThenLoss.Times = {{kToday, 90}, {kToday, 120}};

  const Case cases[] = {
      {"won", false, [](const TempFolder&, ProgramRun& run) { run.Win(95); }, TimedWin(95)},
      {"lost", false, [](const TempFolder&, ProgramRun& run) { run.Lose(); }, Expected(1, 0, 1, 0)},
      {"abandoned for a new game after a digit", false,
       [](const TempFolder&, ProgramRun& run) {
         run.PlayOneDigit();
         run.session.NewGame();
       },
       Expected(1, 0, 0, 1)},
      {"left untouched for a new game", false,
       [](const TempFolder&, ProgramRun& run) { run.session.NewGame(); }, ModeStats{}},
      {"abandoned by quitting with the game not kept", false,
       [](const TempFolder&, ProgramRun& run) {
         run.PlayOneDigit();
         run.session.Quit();
       },
       Expected(1, 0, 0, 1)},
      {"kept at exit, restored, then won", false,
       [](const TempFolder& folder, ProgramRun& run) {
         run.PlayOneDigit();
         const SavedGame saved = run.Model().Saved();
         // This must come before Quit, or the started game would be counted as abandoned, as in
         // the case above. The second run then restores it over its own untouched game, and the
         // two runs together count one game started and one won.
         run.recorder.KeepGameAtExit();
         run.session.Quit();
         ProgramRun next(folder, false, 9);
         next.session.Restore(saved);
         next.Win(300);
       },
       TimedWin(300)},
      {"won with hints", false,
       [](const TempFolder&, ProgramRun& run) {
         // Set before the win, because the hints are counted when the game ends.
         run.Model().HintCount = 3;
         run.Win(40);
       },
       wonWithHints},
      {"won in training", true, [](const TempFolder&, ProgramRun& run) { run.Win(70); }, trainingWin},
      {"two wins then a loss", false,
       [](const TempFolder&, ProgramRun& run) {
         run.Win(90);
         // The game left here is already won, so asking for a new one must not add an abandoned
         // game: three started, two won, one lost.
         run.session.NewGame();
         run.Win(120);
         run.session.NewGame();
         run.Lose();
       },
       twoWinsThenLoss},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    {
      // The run ends with this block, and the figures are then read through a new IniFile, so they
      // come from what reached the disk.
      ProgramRun run(folder, c.training);
      c.play(folder, run);
    }
    const Statistics stored = ReadStatistics(IniFile(folder / "settings.ini"));
    EXPECT_EQ(stored.Of(kDifficulty, c.training), c.expected);
    // Nothing reaches the other mode or another difficulty.
    EXPECT_EQ(stored.Of(kDifficulty, !c.training), ModeStats{});
    EXPECT_EQ(stored.Of(kDifficulty + 1, c.training), ModeStats{});
  }
}

// Counting is the player's choice: until it is made, a game's end writes nothing at all.
TEST(Statistics, NothingIsWrittenUntilThePlayerAsksForCounting) {
  TempFolder folder;
  {
    ProgramRun run(folder, false, 5, /*counting=*/false);
    // The digit and the new game make an abandoned game, and a win follows; with counting on, both
    // would leave figures.
    run.PlayOneDigit();
    run.session.NewGame();
    run.Win(90);
  }
  const IniFile stored(folder / "settings.ini");
  EXPECT_EQ(ReadStatistics(stored), Statistics{});
  EXPECT_FALSE(StatisticsCounting(stored));
}

TEST(Statistics, KeepsTheLastHundredTimesAndTheMeanOfAll) {
  // Win number k takes k seconds on day kToday + k, so each entry shows which win it came from. Of
  // 130 wins the oldest 30 are dropped, and the list starts at 31. The mean still covers all 130;
  // the kept hundred alone would give (31 + 130) / 2 = 80.5.
  ModeStats stats;
  for (int k = 1; k <= 130; ++k)
    CountGameEnd(stats, GameEnd::Won, {3, false, 0, k, true}, kToday + k);
  ASSERT_EQ(stats.Times.size(), kKeptWonGames);
  EXPECT_EQ(stats.Times.front(), (WonGame{kToday + 31, 31}));
  EXPECT_EQ(stats.Times.back(), (WonGame{kToday + 130, 130}));
  EXPECT_EQ(stats.BestSeconds, 1);
  EXPECT_EQ(stats.MeanSeconds(), 66);  // (1 + ... + 130) / 130 = 65.5, rounded
  EXPECT_EQ(stats.BestStreak, 130);
}

class StatsFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) { return folder_.Write("settings.ini", text); }
  std::string Text() const { return folder_.Read("settings.ini"); }
  TempFolder folder_;
};

TEST_F(StatsFile, EveryRecordReadsBackAsWritten) {
  Statistics statistics;
  for (int difficulty = 1; difficulty <= kStatsDifficulties; ++difficulty) {
    // The remainders mix the ends, modes and hints: k = 0 is lost in training, 7 is abandoned in
    // normal mode, and 8 is won in normal mode with a hint. Higher difficulties get more games, so
    // their records differ in size.
    for (int k = 0; k < difficulty * 12; ++k) {
      const GameEnd end = k % 5 == 0 ? GameEnd::Lost : k % 7 == 0 ? GameEnd::Abandoned : GameEnd::Won;
      statistics.Count(end, {difficulty, k % 3 == 0, k % 4 == 0 ? 1 : 0, 100000 + k * 37, true}, 19000 + k);
    }
  }
  IniFile store(Write(""));
  IniFile::Batch batch(store);
  for (const bool training : {false, true}) {
    for (int difficulty = 1; difficulty <= kStatsDifficulties; ++difficulty)
      WriteStatsRecord(batch, difficulty, training, statistics.Of(difficulty, training));
  }
  batch.Commit();
  EXPECT_EQ(ReadStatistics(IniFile(folder_ / "settings.ini")), statistics);
  // The list of times opens with a date written as year, month and day, so "20" is the start of
  // the first year.
  EXPECT_NE(Text().find("d10n_times=20"), std::string::npos);
}

TEST_F(StatsFile, AKeyThatDoesNotReadIsIgnoredAlone) {
  // Each bad value costs only its own key: "abc", -4 and "12x" read as nothing, while lost and
  // best beside them are kept. A list of times is one key, so the impossible date 20240230 drops
  // the good entry before it too. The training list has real dates and is read whole.
  Write(
      "[stats]\n"
      "d3n_won=abc\n"
      "d3n_lost=2\n"
      "d3n_abandoned=-4\n"
      "d3n_best=75\n"
      "d3n_times=20240105:80,20240230:90\n"
      "d3n_totaltime=12x\n"
      "d3t_times=20240105:80,20240106:70\n");
  const Statistics read = ReadStatistics(IniFile(folder_ / "settings.ini"));
  ModeStats normal;
  normal.Lost = 2;
  normal.BestSeconds = 75;
  EXPECT_EQ(read.Of(3, false), normal);
  const std::vector<WonGame> times = {{*DayOfDateDigits(20240105), 80}, {*DayOfDateDigits(20240106), 70}};
  EXPECT_EQ(read.Of(3, true).Times, times);
}

TEST_F(StatsFile, ResetEmptiesTheFiguresAndNothingElse) {
  Write(
      "[global]\n"
      "difficult=7\n"
      "[stats]\n"
      "d2n_won=4\n"
      "d2n_times=20240105:80\n"
      "d9t_lost=1\n"
      "[rec]\n"
      "1=xyz\n");
  IniFile store(folder_ / "settings.ini");
  ResetStatistics(store);
  EXPECT_EQ(ReadStatistics(IniFile(folder_ / "settings.ini")), Statistics{});
  const std::string text = Text();
  // rfind with position 0 can match only at the start of the text, so this checks that the file
  // still begins with these lines, their plain line feeds included, and that [stats] keeps its
  // place.
  EXPECT_EQ(text.rfind("[global]\ndifficult=7\n[stats]\n", 0), 0u) << text;
  EXPECT_NE(text.find("[rec]\n1=xyz\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("d5n_"), std::string::npos) << "records that held nothing are not written";
}

TEST(StatsDates, DayAndDigitsMeetBothWays) {
  EXPECT_EQ(DateDigits(0), 19700101);
  EXPECT_EQ(DateDigits(kToday), 20241004);
  EXPECT_EQ(DayOfDateDigits(20241004), kToday);
  // Eight digits are not enough: 30 February is no day, so nothing comes back instead of a date
  // moved into March.
  EXPECT_EQ(DayOfDateDigits(20240230), std::nullopt);
  EXPECT_EQ(DayOfDateDigits(123), std::nullopt);
}

}  // namespace
}  // namespace sudoku
