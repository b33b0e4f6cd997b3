// The levels of a hint shown on the board, and its move made through the session.
#include "game/HintTour.h"

namespace sudoku {

// The first press finds a hint and shows it at Where, the second explains it, and the third hides
// it and carries out its move through ApplyHint. The hint is kept between presses and not searched
// for again, so it must be ended when the board changes. Count raises the game's HintCount at most
// once per hint.
PressOutcome HintTour::Press(GameSession& session) {
  if (!shown_) {
    hint_ = session.GameInProgress() ? FindHint(session.Model()) : Hint{};
    level_ = HintLevel::Where;
    counted_ = false;
    shown_ = hint_.Kind != HintKind::None;
    return PressOutcome::Ignored;
  }
  if (level_ == HintLevel::Where) {
    level_ = HintLevel::Why;
    Count(session);
    return PressOutcome::Ignored;
  }
  level_ = HintLevel::Do;
  // Cleared before the move, so code that runs during it finds no hint shown.
  shown_ = false;
  Count(session);
  return ApplyHint(session, hint_);
}

void HintTour::Count(GameSession& session) {
  if (counted_) return;
  counted_ = true;
  ++session.Model().HintCount;
}

PressOutcome ApplyHint(GameSession& session, const Hint& hint) {
  switch (hint.Kind) {
    case HintKind::None:
      return PressOutcome::Ignored;
    case HintKind::WrongMark: {
      const DigitSet marks = session.Model().Cells.at(static_cast<std::size_t>(hint.Cell)).Marks;
      session.StoreMarks(hint.Cell, WithDigit(marks, hint.Digit));
      return PressOutcome::MarksStored;
    }
    case HintKind::Reveal:
      return session.Enter(hint.Cell, hint.Digit);
    case HintKind::Deduction:
      break;
  }
  // This stands as the result for a step that only removes candidates.
  PressOutcome outcome = PressOutcome::MarksStored;
  for (const CellMarks& after : hint.MarksAfter)
    session.StoreMarks(after.Cell, after.Marks);
  for (const CellDigit& placement : hint.Move.placements) {
    outcome = session.Enter(placement.cell, placement.digit);
    // Anything but Right, such as a win, stops the remaining placements and is what the caller
    // gets.
    if (outcome != PressOutcome::Right) break;
  }
  return outcome;
}

}  // namespace sudoku
