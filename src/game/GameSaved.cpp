// The game as a saved game keeps it, and a saved game put back on the board.
#include <algorithm>
#include <stdexcept>

#include "game/Game.h"
#include "util/functions.h"

namespace sudoku {

void Game::CheckRestorable(const SavedGame& saved) {
  for (std::uint8_t digit : saved.Solution) {
    if (digit < 1 || digit > 9) throw std::invalid_argument("saved game: a solution digit outside 1..9");
  }
  if (saved.Difficulty < 1 || saved.Difficulty > 10)
    throw std::invalid_argument("saved game: a difficulty outside 1..10");
  if (saved.Seconds < 0) throw std::invalid_argument("saved game: negative seconds");
}

SavedGame Game::Saved() const {
  SavedGame saved;
  for (int k = 0; k < kCellCount; ++k) {
    const ColRow place = IndexToColRow(k);
    saved.Solution[k] = Elements.Grid[place.Column][place.Row];
    saved.Solved[k] = Cells[k].Solved;
    saved.Given[k] = Cells[k].Given;
    saved.Marks[k] = Cells[k].Marks;
  }
  saved.Training = training_;
  saved.Difficulty = GameDifficulty;
  saved.Seconds = ElapsedSeconds;
  saved.Hints = HintCount;
  saved.Entered = entered_;
  return saved;
}

void Game::Restore(const SavedGame& saved) {
  CheckRestorable(saved);
  // The mode and the difficulty go through their handlers as the player's changes would, and only when they
  // change; unticking training or moving the track bar starts a new game, which the board below replaces.
  if (saved.Training != training_) TreningChbClick(saved.Training);
  GameDifficulty = static_cast<std::uint8_t>(saved.Difficulty);
  if (saved.Difficulty != difficultyPosition_) DifficultTBChange(saved.Difficulty);

  ElapsedSeconds = saved.Seconds;
  // A game restored keeps its hints, so that it cannot reach the records by a restart.
  HintCount = std::max(saved.Hints, 0);
  // The clock's label shows the restored time at once rather than the last game's until the next tick.
  timeText_ = sudoku::TimeText(ElapsedSeconds);
  for (int k = 0; k < kCellCount; ++k) {
    const ColRow place = IndexToColRow(k);
    Elements.Grid[place.Column][place.Row] = saved.Solution[k];
    ClearCell(k);
    Cells[k].Solution = saved.Solution[k];
    if (saved.Solved[k])
      OpenCell(k);
    else if (saved.Marks[k] != kNoDigits)
      SetCellMarks(k, saved.Marks[k]);
    // A solved cell keeps the marks it had before its digit went in, unseen as they were.
    Cells[k].Marks = saved.Marks[k];
    Cells[k].Given = saved.Given[k] && saved.Solved[k];
  }
  entered_ = saved.Entered;
  GradeOpenCells();
  SwitchClock(true);
}

}  // namespace sudoku
