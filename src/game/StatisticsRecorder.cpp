// Turns the session's game ends into writes of the section "stats".
#include "game/StatisticsRecorder.h"

#include <exception>

#include "game/Statistics.h"
#include "storage/StatsSection.h"

namespace sudoku {

StatisticsRecorder::StatisticsRecorder(IniFile& store, Today today)
    : store_(store), today_(std::move(today)) {}

void StatisticsRecorder::Listen(GameSession& session) {
  session.SetGameEndListener([this](GameEnd end, const Game& game) { Count(end, game); });
}

// A refused write must not stop the rule that ended the game (a new game would not start): it is reported
// and the game goes on.
void StatisticsRecorder::Count(GameEnd end, const Game& game) {
  if (end == GameEnd::Abandoned && keptAtExit_) return;
  // Counting is the player's choice; a puzzle entered from outside compares with no generated one.
  if (!StatisticsCounting(store_) || game.Entered()) return;
  const EndedGame ended = EndedGameOf(game);
  if (end == GameEnd::Abandoned && !ended.Touched) return;  // counts nowhere: nothing to write
  ModeStats stats = ReadStatsRecord(store_, ended.Difficulty, ended.Training);
  CountGameEnd(stats, end, ended, today_ ? today_() : 0);
  try {
    IniFile::Batch batch(store_);
    WriteStatsRecord(batch, ended.Difficulty, ended.Training, stats);
    batch.Commit();
  } catch (const std::exception& error) {
    if (reportError_) reportError_(error.what());
  }
}

}  // namespace sudoku
