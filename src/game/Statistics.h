// The player's figures per difficulty and mode: games played and how they ended, hints, times and streaks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sudoku {

class Game;
enum class GameEnd;

inline constexpr int kStatsDifficulties = 10;
// How many won games' times a record keeps, the newest last.
inline constexpr std::size_t kKeptWonGames = 100;

// A won game's time on the day it was won.
struct WonGame {
  int Day = 0;  // days since 1970-01-01
  int Seconds = 0;
  bool operator==(const WonGame&) const = default;
};

// The figures of one difficulty in one mode.
struct ModeStats {
  int Started = 0;  // every game that ended, whichever way
  int Won = 0;
  int Lost = 0;
  int Abandoned = 0;
  int Hints = 0;
  // The times of won games that took no hint: how many, their sum and the best of them (0: none yet).
  int TimedWins = 0;
  std::int64_t TotalSeconds = 0;
  int BestSeconds = 0;
  // Won normal games in a row, the one going on and the longest; training games leave them alone.
  int Streak = 0;
  int BestStreak = 0;
  std::vector<WonGame> Times;  // the last kKeptWonGames timed wins, oldest first

  // The mean time of the timed wins in whole seconds, 0 when there is none.
  int MeanSeconds() const;
  bool operator==(const ModeStats&) const = default;
};

// What the figures need to know of a game that ended.
struct EndedGame {
  int Difficulty = 1;  // 1..10
  bool Training = false;
  int Hints = 0;
  int Seconds = 0;
  // Whether the player did anything with it: a digit, a mark, a mistake, a hint, or half a minute on the
  // clock. A game left untouched (the track bar passing over its difficulty) is no game played.
  bool Touched = true;
};

inline constexpr int kTouchedAfterSeconds = 30;

EndedGame EndedGameOf(const Game& game);

// Adds one game's end to the figures of its difficulty and mode, on day `today` (days since 1970-01-01);
// an untouched game that was abandoned counts nowhere.
void CountGameEnd(ModeStats& stats, GameEnd end, const EndedGame& game, int today);

class Statistics {
 public:
  // Difficulty 1..10 (others are clamped), normal or training.
  ModeStats& Of(int difficulty, bool training);
  const ModeStats& Of(int difficulty, bool training) const;

  void Count(GameEnd end, const EndedGame& game, int today);
  bool operator==(const Statistics&) const = default;

 private:
  static std::size_t Slot(int difficulty, bool training);

  std::array<ModeStats, 2 * kStatsDifficulties> records_{};
};

}  // namespace sudoku
