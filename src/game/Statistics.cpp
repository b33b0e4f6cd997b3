// Counts games' ends into the figures of their difficulty and mode.
#include "game/Statistics.h"

#include <algorithm>

#include "game/Game.h"
#include "game/GameSession.h"

namespace sudoku {

// Boils an ended game down to a few figures and adds them to the record of its difficulty and
// mode. EndedGameOf takes the figures from the game, Statistics::Count picks the record through
// Slot, and CountGameEnd updates it, leaving wins to CountWin. The mean is worked out on demand
// from the sum and count kept there; adding half the count rounds to the nearest second, so 200
// seconds over 3 wins give 201 / 3 = 67.
int ModeStats::MeanSeconds() const {
  if (TimedWins <= 0) return 0;
  return static_cast<int>((TotalSeconds + TimedWins / 2) / TimedWins);
}

EndedGame EndedGameOf(const Game& game) {
  const bool entered = std::any_of(game.Cells.begin(), game.Cells.end(), [](const GameCell& cell) {
    return (cell.Solved && !cell.Given) || cell.Marks != kNoDigits;
  });
  const bool touched =
      entered || game.MistakeCount > 0 || game.HintCount > 0 || game.ElapsedSeconds >= kTouchedAfterSeconds;
  const int difficulty = std::clamp(static_cast<int>(game.GameDifficulty), 1, kStatsDifficulties);
  return {difficulty, game.Training(), game.HintCount, game.ElapsedSeconds, touched};
}

namespace {

// A game won with hints is a win, but its time is not the player's alone: like the records table, the
// times and the best of them leave it out.
void CountWin(ModeStats& stats, const EndedGame& game, int today) {
  ++stats.Won;
  if (!game.Training) {
    ++stats.Streak;
    stats.BestStreak = std::max(stats.BestStreak, stats.Streak);
  }
  if (game.Hints > 0) return;
  ++stats.TimedWins;
  stats.TotalSeconds += game.Seconds;
  // A best of 0 means none yet, so the first timed win is taken whatever its length.
  if (stats.BestSeconds == 0 || game.Seconds < stats.BestSeconds) stats.BestSeconds = game.Seconds;
  stats.Times.push_back({today, game.Seconds});
  if (stats.Times.size() > kKeptWonGames)
    stats.Times.erase(stats.Times.begin(), stats.Times.end() - static_cast<std::ptrdiff_t>(kKeptWonGames));
}

}  // namespace

void CountGameEnd(ModeStats& stats, GameEnd end, const EndedGame& game, int today) {
  if (end == GameEnd::Abandoned && !game.Touched) return;
  ++stats.Started;
  stats.Hints += std::max(game.Hints, 0);
  switch (end) {
    case GameEnd::Won:
      CountWin(stats, game, today);
      // Leaves before the reset below, which would wipe the streak CountWin has just extended.
      return;
    case GameEnd::Lost:
      ++stats.Lost;
      break;
    case GameEnd::Abandoned:
      ++stats.Abandoned;
      break;
  }
  if (!game.Training) stats.Streak = 0;
}

std::size_t Statistics::Slot(int difficulty, bool training) {
  const int index = std::clamp(difficulty, 1, kStatsDifficulties) - 1;
  // Normal play takes slots 0 to 9 and training 10 to 19: difficulty 3 in training is 2 + 10 = 12.
  return static_cast<std::size_t>(index + (training ? kStatsDifficulties : 0));
}

ModeStats& Statistics::Of(int difficulty, bool training) {
  return records_[Slot(difficulty, training)];
}

const ModeStats& Statistics::Of(int difficulty, bool training) const {
  return records_[Slot(difficulty, training)];
}

void Statistics::Count(GameEnd end, const EndedGame& game, int today) {
  CountGameEnd(Of(game.Difficulty, game.Training), end, game, today);
}

}  // namespace sudoku
