// The game in progress: the 81 cells, the generator, the difficulty, the mistakes and the clock, and its
// rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ElementsU.h"
#include "engine/LogicPuzzle.h"
#include "game/BoardLayout.h"
#include "game/PlayerDialogs.h"
#include "storage/IniFile.h"
#include "storage/SavedGame.h"
#include "util/DigitSet.h"

namespace sudoku {

inline constexpr int kCellCount = 81;

struct RecordPlace;

// One cell of the board: its game fields and what its button shows.
struct GameCell {
  std::uint8_t Solution = 0;  // the digit that belongs here; 0 only while cleared
  DigitSet Marks = kNoDigits;
  std::uint8_t Column = 1;  // 1..9
  std::uint8_t Row = 1;     // 1..9
  bool Solved = false;
  bool Pressed = false;
  std::string Text;  // "", a digit, or three lines of marks joined by CR LF
};

struct ColRow {
  int Column = 0;
  int Row = 0;
  bool operator==(const ColRow&) const = default;
};

// The rules' judgement of a digit entered in a cell, before anyone is told.
enum class Verdict {
  Ignored,       // a solved cell: nothing changed
  Right,         // the cell is solved, the game goes on
  Won,           // the cell is solved and so is every other: the game is won
  WrongCounted,  // training mode: the mistake is counted, the game goes on
  Lost,          // normal mode: the game is lost; the board is left as it stood
};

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

// The three lines of pencil marks, 5 characters each, joined by CR LF: {1, 5, 9} -> "1    \r\n  5  \r\n 9".
std::string MarksText(DigitSet marks);

class Game {
 public:
  // `store` is the settings file that holds the records table; it outlives the game.
  Game(IGameView& view, IniFile& store);
  // A pinned random source, for tests and benchmarks.
  Game(IGameView& view, IniFile& store, std::uint32_t seed);

  // Must be set before a cell is pressed or a game is won.
  void SetDialogs(IPlayerDialogs* dialogs) { dialogs_ = dialogs; }

  TElements Elements;
  std::array<GameCell, kCellCount> Cells{};
  std::uint8_t GameDifficulty = 1;
  int MistakeCount = 0;
  int ElapsedSeconds = 0;

  // The controls' states that the rules read and write, shown by the window.
  int DifficultyPosition() const { return difficultyPosition_; }
  const std::string& DifficultValueLText() const { return difficultValueText_; }
  bool Training() const { return training_; }
  bool TreningErrLVisible() const { return training_; }
  const std::string& TreningErrLText() const { return treningErrText_; }
  const std::string& TimeLText() const { return timeText_; }
  bool ClockOn() const { return clockOn_; }

  // The puzzles new games get (kAnyPuzzles, kOneSolutionPuzzles, kLogicPuzzles; see LogicPuzzle.h): with
  // any, a new game is made exactly as designed, with the same random draws; with one solution, its cells
  // are hidden so that the puzzle keeps exactly one; with logic, also so that the ladder of techniques
  // solves it. Other values count as one solution, as any stored "on" did.
  void SetUniquePuzzles(int choice) { uniquePuzzles_ = choice; }
  int UniquePuzzles() const { return uniquePuzzles_; }
  // The grade of the puzzle on the board, under a choice with one solution; empty under any puzzle and for
  // a restored game whose open cells leave more than one solution.
  const std::optional<PuzzleGrade>& Grade() const { return grade_; }

  // Starting a game.
  void NewGame(int hiddenCount);
  int HiddenForDifficulty();
  void StartNewGame() { NewGame(HiddenForDifficulty()); }
  void NewGameMIClick() { StartNewGame(); }
  void DifficultTBChange(int position);
  void TreningChbClick(bool checked);

  // Cells.
  void ClearCell(int index);
  void OpenCell(int index);
  void SetCellMarks(int index, DigitSet marks);
  static ColRow IndexToColRow(int index);
  void CountMistake();
  bool CheckWin() const;

  // A press with `button` on cell `index`, whose place `frame` gives: asks the chooser, then stores the marks
  // or judges the digit and reports the verdict.
  PressOutcome Button1MouseDown(int index, MouseButton button, const CellFrame& frame);
  // Judges digit 1..9 in cell `index` and applies it to the board (the cell opens, or the mistake is
  // counted); asks and shows nothing. Any other digit throws std::out_of_range.
  Verdict JudgeDigit(int index, int digit);
  // A digit entered without the chooser, as a press that chose it would: the cell is shown pressed, the
  // digit judged, and the verdict reported with the same messages, questions and records.
  PressOutcome EnterDigit(int index, int digit);
  // The reports of a verdict: the win report and the new-game question, the warning, or the loss question.
  PressOutcome ReportVerdict(Verdict verdict);
  // Stores the marks of an unsolved cell and shows it released, as the chooser closed without a digit does;
  // false, and nothing changed, for a solved cell.
  bool StoreMarks(int index, DigitSet marks);

  // The clock.
  void Timer1Timer();
  void ApplicationMinimized() { SwitchClock(false); }
  void ApplicationRestore() { SwitchClock(true); }

  // The report of a won game: stops the clock, then the message or the record prompt and the records window.
  void ShowWin();

  // The game as a saved game keeps it: the solution grid, the solved cells, the mode, the difficulty of the
  // game and its seconds.
  SavedGame Saved() const;
  // Puts a saved game on the board: the mode and the difficulty position as if the player had set them
  // (either may start a new game, which the saved board then replaces), the seconds, the grid and the
  // solved cells, then the clock runs on. Marks and the mistake count are not carried over. A game that no
  // decoder gives (a digit outside 1..9, a difficulty outside 1..10, negative seconds) throws
  // std::invalid_argument before anything changes.
  void Restore(const SavedGame& saved);

 private:
  void PlaceCells();
  void MakePuzzle(int hiddenCount);
  void GradeOpenCells();
  void PressCell(int index);
  void SwitchClock(bool on);
  IPlayerDialogs& Dialogs() const;
  void ShowTrainingWin(int seconds);
  std::string RecordPrompt(int seconds, const RecordPlace& previous) const;
  void CheckIndex(int index) const;

  IGameView& view_;
  IniFile& store_;
  IPlayerDialogs* dialogs_ = nullptr;
  int difficultyPosition_ = 1;
  std::string difficultValueText_ = "1";
  bool training_ = false;
  std::string treningErrText_;
  std::string timeText_ = "0:00:00";
  bool clockOn_ = false;
  int uniquePuzzles_ = kAnyPuzzles;
  std::optional<PuzzleGrade> grade_;
};

}  // namespace sudoku
