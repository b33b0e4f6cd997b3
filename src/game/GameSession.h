// One game's conversation with the player: the rules' verdicts turned into what the window shows and the
// questions the player answers, in the designed order, around a game that is a plain value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/BoardLayout.h"
#include "game/Game.h"
#include "game/PlayerDialogs.h"
#include "game/UndoHistory.h"
#include "storage/IniFile.h"

namespace sudoku {

struct RecordPlace;

// What a press on a cell, or a digit entered in it, led to.
enum class PressOutcome {
  Ignored,       // a solved cell
  MarksStored,   // the chooser closed without a digit
  Right,         // a right digit, the game goes on
  WonNewGame,    // the last digit, and the player chose a new game
  WonQuit,       // the last digit, and the player chose to quit
  WrongCounted,  // a wrong digit in training mode
  LostNewGame,   // a wrong digit in normal mode, and the player chose a new game
  LostQuit,      // a wrong digit in normal mode, and the player chose to quit
};

constexpr bool EndsProgram(PressOutcome outcome) {
  return outcome == PressOutcome::WonQuit || outcome == PressOutcome::LostQuit;
}

// How a game left the board.
enum class GameEnd {
  Won,
  Lost,
  Abandoned,  // replaced by a new game, a restored one, or the program's end
};

class GameSession {
 public:
  // Told once for every game that ends, with the game as it ended.
  using GameEndListener = std::function<void(GameEnd end, const Game& game)>;

  // `view` shows the game and `store` holds the records table; both outlive the session.
  GameSession(IGameView& view, IniFile& store);
  // A pinned random source, for tests and benchmarks.
  GameSession(IGameView& view, IniFile& store, std::uint32_t seed);

  // Must be set before a cell is pressed or a game is won.
  void SetDialogs(IPlayerDialogs* dialogs) { dialogs_ = dialogs; }
  void SetGameEndListener(GameEndListener listener) { gameEnded_ = std::move(listener); }

  // The game on the board. Changing it directly tells the view nothing.
  Game& Model() { return game_; }
  const Game& Model() const { return game_; }
  // A game that is neither won nor lost, and so worth keeping at exit.
  bool GameInProgress() const { return inProgress_; }

  // Starting games: the menu and F5, the track bar, the training box, a saved game.
  void NewGame();
  void ChangeDifficulty(int position);
  void ChangeTraining(bool on);
  void Restore(const SavedGame& saved);
  // The program ends: an unfinished game is abandoned.
  void Quit();

  // A press with `button` on cell `index`, whose place `frame` gives: asks the chooser, then stores the marks
  // or judges the digit and reports the verdict.
  PressOutcome Press(int index, MouseButton button, const CellFrame& frame);
  // A digit entered without the chooser, as a press that chose it would: the cell is shown pressed, the
  // digit judged, and the verdict reported with the same messages, questions and records.
  PressOutcome Enter(int index, int digit);
  // The reports of a verdict already applied: the win report and the new-game question, the warning, or
  // the loss question.
  PressOutcome Report(Verdict verdict);
  // The marks of an unsolved cell, stored as the chooser closed without a digit stores them.
  bool StoreMarks(int index, DigitSet marks);
  bool ToggleMark(int index, int digit);

  // The clock: one second on, and the program minimised and restored.
  void Tick();
  void Pause();
  void Resume();

  // The report of a won game: stops the clock, then the message or the record prompt and the records window.
  void ShowWin();

  // The play aids that change the board: each is one step of the undo history of the game in progress,
  // which a new game clears and a game's end empties.
  void SetAutoCleanMarks(bool on) { autoCleanMarks_ = on; }
  bool FillCandidates();
  bool Undo();
  bool Redo();
  bool CanUndo() const { return inProgress_ && history_.CanUndo(); }
  bool CanRedo() const { return inProgress_ && history_.CanRedo(); }

  // The player's pause: the clock stops as it does while minimised, and restoring the window leaves it
  // stopped until the player resumes. A new or restored game starts unpaused.
  bool PauseGame();
  void ResumeGame();
  bool Paused() const { return paused_; }

 private:
  PressOutcome Judge(int index, int digit);
  // The board before a change the player makes, for undo.
  void RecordStep() { history_.Record(game_.Cells); }
  bool StepHistory(bool (UndoHistory::*step)(UndoHistory::Board&));
  // Runs a rule on a copy of the game; when the rule started a new game, the old one ends abandoned first.
  void Replace(const std::function<bool(Game&)>& rule);
  void CheckPanel() const;
  void ShowNewBoard();
  void ShowClock();
  void EndGame(GameEnd end);
  PressOutcome AfterEnd(PressOutcome newGame, PressOutcome quit, bool newGameChosen);
  IPlayerDialogs& Dialogs() const;
  void ShowTrainingWin(int seconds);
  void ShowEnteredWin(int seconds);
  std::string RecordPrompt(int seconds, const RecordPlace& previous) const;
  std::string HintsUsedText() const;

  IGameView& view_;
  IniFile& store_;
  IPlayerDialogs* dialogs_ = nullptr;
  GameEndListener gameEnded_;
  Game game_;
  bool inProgress_ = false;
  bool clockShown_ = false;
  UndoHistory history_;
  bool autoCleanMarks_ = false;
  bool paused_ = false;
};

}  // namespace sudoku
