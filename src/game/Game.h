// The game in progress as a value: the 81 cells, the generator, the difficulty, the mistakes and the clock,
// and its rules. It asks and shows nothing; a copy is a full snapshot of the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ElementsU.h"
#include "engine/LogicPuzzle.h"
#include "storage/SavedGameFields.h"
#include "util/CellCount.h"
#include "util/DigitSet.h"

namespace sudoku {

// One cell of the board: its game fields. What its button shows is CellText and CellPressed.
struct GameCell {
  std::uint8_t Solution = 0;  // the digit that belongs here; 0 only while cleared
  DigitSet Marks = kNoDigits;
  std::uint8_t Column = 1;  // 1..9
  std::uint8_t Row = 1;     // 1..9
  bool Solved = false;
  bool Given = false;  // shown from the start of the game, not entered by the player
  // Marks were stored in this cell since it was last cleared: it shows their three lines even once none
  // is left.
  bool MarksStored = false;
  bool operator==(const GameCell&) const = default;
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

// The three lines of pencil marks, 5 characters each, joined by CR LF: {1, 5, 9} -> "1    \r\n  5  \r\n 9".
std::string MarksText(DigitSet marks);
// What the cell's button reads: its digit when solved, else its marks (MarksText), even when all were
// cleared again; "" for a cell where no marks were ever stored.
std::string CellText(const GameCell& cell);
// A cell's button is shown pressed when the cell is solved, or while the window holds it down (its chooser
// is open, or a wrong digit was judged there and the cell not yet released).
constexpr bool CellPressed(const GameCell& cell, bool held) {
  return cell.Solved || held;
}

class Game {
 public:
  Game();
  // A pinned random source, for tests and benchmarks.
  explicit Game(std::uint32_t seed);

  TElements Elements;
  std::array<GameCell, kCellCount> Cells{};
  std::uint8_t GameDifficulty = 1;
  int MistakeCount = 0;
  // Hints applied (or digits revealed) in this game; such a game never enters the records.
  int HintCount = 0;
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
  // A puzzle entered or opened from outside: graded whatever the choice of puzzles, never in the records.
  bool Entered() const { return entered_; }

  // Starting a game.
  void NewGame(int hiddenCount);
  int HiddenForDifficulty();
  void StartNewGame() { NewGame(HiddenForDifficulty()); }
  // The track bar moved to `position`; true when that started a new game.
  bool DifficultTBChange(int position);
  // The training box changed; true when that started a new game (unticking it does).
  bool TreningChbClick(bool checked);

  // Cells.
  void ClearCell(int index);
  void OpenCell(int index);
  void SetCellMarks(int index, DigitSet marks);
  static ColRow IndexToColRow(int index);
  void CountMistake();
  bool CheckWin() const;

  // What JudgeDigit would decide for digit 1..9 in cell `index`, without changing anything.
  Verdict VerdictFor(int index, int digit) const;
  // Judges digit 1..9 in cell `index` and applies it to the board (the cell opens, or the mistake is
  // counted); asks and shows nothing. Any other digit throws std::out_of_range.
  Verdict JudgeDigit(int index, int digit);
  // Stores the marks of an unsolved cell, as the chooser closed without a digit does; false, and nothing
  // changed, for a solved cell.
  bool StoreMarks(int index, DigitSet marks);

  // The clock: one second on, and switching it; SwitchClock is true when the state changed.
  void Timer1Timer();
  bool SwitchClock(bool on);

  // The game as a saved game keeps it: the solution grid, the solved and the given cells, the marks, the
  // mode, the difficulty of the game, its seconds, its hints, and whether it was entered from outside.
  SavedGame Saved() const;
  // Puts a saved game on the board: the mode and the difficulty position as if the player had set them
  // (either may start a new game, which the saved board then replaces), the seconds, the grid, the solved
  // and given cells, the marks and the hint count, then the clock runs on. The mistake count is not carried
  // over. A game
  // that no decoder gives (a digit outside 1..9, a difficulty outside 1..10, negative seconds) throws
  // std::invalid_argument before anything changes.
  void Restore(const SavedGame& saved);
  // Throws std::invalid_argument for a game that Restore refuses.
  static void CheckRestorable(const SavedGame& saved);
  // The board, the generator and the clock of `other`, the rest kept: what a new game refused by its
  // board check leaves, its counters reset and the board as it was.
  void KeepBoardOf(const Game& other);

 private:
  void PlaceCells();
  void MakePuzzle(int hiddenCount);
  void GradeOpenCells();
  void CheckIndex(int index) const;

  int difficultyPosition_ = 1;
  std::string difficultValueText_ = "1";
  bool training_ = false;
  std::string treningErrText_;
  std::string timeText_ = "0:00:00";
  bool clockOn_ = false;
  int uniquePuzzles_ = kAnyPuzzles;
  std::optional<PuzzleGrade> grade_;
  bool entered_ = false;
};

}  // namespace sudoku
