// The conversation of a game: new games, presses and digits, their reports, the marks and the clock.
#include "game/GameSession.h"

#include <stdexcept>

#include "game/PlayAids.h"
#include "texts/Languages.h"
#include "util/Errors.h"

namespace sudoku {

GameSession::GameSession(IGameView& view, IniFile& store) : view_(view), store_(store) {}

GameSession::GameSession(IGameView& view, IniFile& store, std::uint32_t seed)
    : view_(view), store_(store), game_(seed) {}

IPlayerDialogs& GameSession::Dialogs() const {
  if (dialogs_ == nullptr) throw std::logic_error("the game has no dialogs to ask the player");
  return *dialogs_;
}

void GameSession::NewGame() {
  Replace([](Game& game) {
    game.StartNewGame();
    return true;
  });
}

void GameSession::ChangeDifficulty(int position) {
  Replace([position](Game& game) { return game.DifficultTBChange(position); });
}

void GameSession::ChangeTraining(bool on) {
  Replace([on](Game& game) { return game.TreningChbClick(on); });
}

// The mode and the difficulty go through their handlers as the player's changes would, and only when they
// change; either may start a new game, which the saved board then replaces.
void GameSession::Restore(const SavedGame& saved) {
  Game::CheckRestorable(saved);
  if (saved.Training != game_.Training()) ChangeTraining(saved.Training);
  if (saved.Difficulty != game_.DifficultyPosition()) ChangeDifficulty(saved.Difficulty);
  EndGame(GameEnd::Abandoned);
  game_.Restore(saved);
  ShowNewBoard();
  inProgress_ = !game_.CheckWin();
}

void GameSession::Quit() {
  EndGame(GameEnd::Abandoned);
}

// A copy keeps the game on the board untouched until the rule has run, so that the game it replaces is
// still whole when its end is told, and a refused start leaves it as it was.
void GameSession::Replace(const std::function<bool(Game&)>& rule) {
  Game next = game_;
  const bool started = rule(next);
  if (started && view_.PanelCellCount() != kCellCount) {
    next.KeepBoardOf(game_);
    game_ = std::move(next);
    CheckPanel();
  }
  if (started) EndGame(GameEnd::Abandoned);
  game_ = std::move(next);
  if (started) ShowNewBoard();
}

void GameSession::CheckPanel() const {
  if (view_.PanelCellCount() != kCellCount) throw GameError("Error 003: Элементов <>81");
}

void GameSession::ShowNewBoard() {
  inProgress_ = true;
  paused_ = false;
  history_.Clear();
  view_.BoardReplaced();
  view_.PanelResize();
  ShowClock();
}

void GameSession::ShowClock() {
  if (clockShown_ == game_.ClockOn()) return;
  clockShown_ = game_.ClockOn();
  view_.SetClockRunning(clockShown_);
}

// Every game's end passes here once: won, lost, or left for another.
void GameSession::EndGame(GameEnd end) {
  if (!inProgress_) return;
  inProgress_ = false;
  history_.Clear();
  if (gameEnded_) gameEnded_(end, game_);
}

PressOutcome GameSession::Press(int index, MouseButton button, const CellFrame& frame) {
  const GameCell& cell = game_.Cells.at(static_cast<std::size_t>(index));
  if (cell.Solved) return PressOutcome::Ignored;
  view_.HoldCell(index, true);
  view_.ShowCell(index);

  IPlayerDialogs& dialogs = Dialogs();
  const OuterSize chooser = dialogs.ChooserSize();
  ChooserRequest request;
  request.Marks = cell.Marks;
  request.Left = GetLeftPopup(frame, cell.Column, chooser.Width);
  request.Top = GetTopPopup(frame, cell.Row, chooser.Height);
  request.Page = button == MouseButton::Left ? ChooserPage::Digits : ChooserPage::Marks;
  const ChooserAnswer answer = dialogs.ChooseValue(request);

  if (answer.Value == 0) {
    StoreMarks(index, answer.Marks);
    return PressOutcome::MarksStored;
  }
  return Judge(index, answer.Value);
}

PressOutcome GameSession::Enter(int index, int digit) {
  if (game_.VerdictFor(index, digit) == Verdict::Ignored) return PressOutcome::Ignored;
  view_.HoldCell(index, true);
  view_.ShowCell(index);
  return Judge(index, digit);
}

PressOutcome GameSession::Judge(int index, int digit) {
  const Verdict verdict = game_.VerdictFor(index, digit);
  if (verdict == Verdict::WrongCounted) {
    // The warning is shown before the mistake is counted: its label changes once the player has read it.
    Dialogs().Warn(Texts().StrCaptionWrong, Texts().StrWrong);
    game_.JudgeDigit(index, digit);
    view_.PanelResize();
    return PressOutcome::WrongCounted;
  }
  const bool solves = verdict == Verdict::Right || verdict == Verdict::Won;
  if (solves) RecordStep();
  game_.JudgeDigit(index, digit);
  if (verdict == Verdict::Right && autoCleanMarks_) CleanMarksAround(game_, index);
  if (solves) view_.PanelResize();
  return Report(verdict);
}

PressOutcome GameSession::Report(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ignored:
      return PressOutcome::Ignored;
    case Verdict::Right:
      view_.PanelResize();
      return PressOutcome::Right;
    case Verdict::Won:
      ShowWin();
      EndGame(GameEnd::Won);
      return AfterEnd(PressOutcome::WonNewGame, PressOutcome::WonQuit,
                      Dialogs().AskYesNo("", Texts().StrAskNewGame));
    case Verdict::WrongCounted:
      Dialogs().Warn(Texts().StrCaptionWrong, Texts().StrWrong);
      view_.PanelResize();
      return PressOutcome::WrongCounted;
    case Verdict::Lost:
      EndGame(GameEnd::Lost);
      // The clock runs on while the question is open.
      return AfterEnd(PressOutcome::LostNewGame, PressOutcome::LostQuit,
                      Dialogs().AskYesNo(Texts().StrCaptionLoss, Texts().StrLostAskNewGame));
  }
  return PressOutcome::Ignored;  // not reached: every verdict is handled above
}

PressOutcome GameSession::AfterEnd(PressOutcome newGame, PressOutcome quit, bool newGameChosen) {
  if (!newGameChosen) return quit;
  NewGame();
  return newGame;
}

bool GameSession::StoreMarks(int index, DigitSet marks) {
  const GameCell& cell = game_.Cells.at(static_cast<std::size_t>(index));
  if (!cell.Solved && cell.Marks != marks && inProgress_) RecordStep();
  if (!game_.StoreMarks(index, marks)) return false;
  view_.HoldCell(index, false);
  view_.PanelResize();
  return true;
}

bool GameSession::ToggleMark(int index, int digit) {
  const DigitSet marks = game_.Cells.at(static_cast<std::size_t>(index)).Marks;
  return StoreMarks(index, HasDigit(marks, digit) ? WithoutDigit(marks, digit) : WithDigit(marks, digit));
}

void GameSession::Tick() {
  game_.Timer1Timer();
}

void GameSession::Pause() {
  game_.SwitchClock(false);
  ShowClock();
}

void GameSession::Resume() {
  if (paused_) return;
  game_.SwitchClock(true);
  ShowClock();
}

bool GameSession::FillCandidates() {
  if (!inProgress_) return false;
  const UndoHistory::Board before = game_.Cells;
  if (!sudoku::FillCandidates(game_)) return false;
  history_.Record(before);
  view_.PanelResize();
  return true;
}

bool GameSession::Undo() {
  return StepHistory(&UndoHistory::Undo);
}

bool GameSession::Redo() {
  return StepHistory(&UndoHistory::Redo);
}

// Undo never reaches past the game's start nor out of a finished game: the history is emptied then.
// A hidden cell held down (a wrong digit judged there, or its chooser open) comes back released.
bool GameSession::StepHistory(bool (UndoHistory::*step)(UndoHistory::Board&)) {
  if (!inProgress_ || !(history_.*step)(game_.Cells)) return false;
  for (int k = 0; k < kCellCount; ++k)
    if (!game_.Cells[static_cast<std::size_t>(k)].Solved) view_.HoldCell(k, false);
  view_.PanelResize();
  return true;
}

bool GameSession::PauseGame() {
  if (!inProgress_ || paused_) return false;
  paused_ = true;
  game_.SwitchClock(false);
  ShowClock();
  return true;
}

void GameSession::ResumeGame() {
  if (!paused_) return;
  paused_ = false;
  Resume();
}

}  // namespace sudoku
