// Counts every game that ends into the section "stats" of the settings file, one write for each end.
#pragma once

#include <functional>
#include <string>

#include "game/GameSession.h"
#include "storage/IniFile.h"

namespace sudoku {

class StatisticsRecorder {
 public:
  // Days since 1970-01-01 on the player's calendar, asked at each won game.
  using Today = std::function<int()>;
  // A write the file refused: the figures of that game are lost, the game goes on.
  using ErrorReporter = std::function<void(const std::string& message)>;

  StatisticsRecorder(IniFile& store, Today today);

  void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
  // Counts the ends `session` tells from now on. The games the start-up makes and replaces before the
  // player sees one are no games played, so the program listens only once its first game is on the board.
  void Listen(GameSession& session);

  // The game on the board is kept in the file at exit: it comes back at the next start as the same game,
  // so the program's end does not abandon it.
  void KeepGameAtExit() { keptAtExit_ = true; }

  // Reads the record of the game's difficulty and mode afresh (another copy of the game may have written
  // it), adds the end and writes the record back in one batch.
  void Count(GameEnd end, const Game& game);

 private:
  IniFile& store_;
  Today today_;
  ErrorReporter reportError_;
  bool keptAtExit_ = false;
};

}  // namespace sudoku
