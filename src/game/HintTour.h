// The hint shown on the board: each press of the hint command takes it one level further, and its last
// level makes the move through the session, as the player's own input would.
#pragma once

#include "game/GameSession.h"
#include "game/Hint.h"

namespace sudoku {

class HintTour {
 public:
  // True while a hint is shown at Where or Why; the next press goes one level further.
  bool Shown() const { return shown_; }
  HintLevel Level() const { return level_; }
  const Hint& Current() const { return hint_; }

  // A press of the hint command: a new hint from the board at Where, or the shown one a level further. The
  // hint counts in the game once its deduction is told (Why) or made (Do). At Do a placed digit is judged
  // as a typed one, so the last cell wins; the tour then ends. Returns what the move led to.
  PressOutcome Press(GameSession& session);
  // A click elsewhere, a typed digit, Esc or a new game: the hint is no longer shown.
  void End() { shown_ = false; }

 private:
  void Count(GameSession& session);

  Hint hint_;
  HintLevel level_ = HintLevel::Where;
  bool shown_ = false;
  bool counted_ = false;
};

// Makes a hint's move: placed digits through GameSession::Enter, removed candidates and a missing mark
// through the session's marks.
PressOutcome ApplyHint(GameSession& session, const Hint& hint);

}  // namespace sudoku
