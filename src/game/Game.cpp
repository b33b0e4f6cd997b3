// The rules of one game: starting it, the cells, the clock.
#include "game/Game.h"

#include <limits>
#include <stdexcept>

#include "engine/LogicPuzzle.h"
#include "engine/UniquePuzzle.h"
#include "util/Errors.h"
#include "util/functions.h"

namespace sudoku {

// Each digit adds two characters, a blank and then the digit or another blank, and dropping the
// first leaves lines of five characters, so a digit keeps its place whichever others are present.
// Marks {1, 5, 9} put 1 at the start of the first line, 5 in the middle of the second and 9 at the
// end of the third.
std::string MarksText(DigitSet marks) {
  std::string text;
  std::string line;
  for (int n = 1; n <= 9; ++n) {
    line += HasDigit(marks, n) ? " " + std::to_string(n) : "  ";
    if (n % 3 != 0) continue;
    text += line.substr(1);
    line.clear();
    if (n != 9) text += "\r\n";
  }
  return text;
}

std::string CellText(const GameCell& cell) {
  if (cell.Solved) return std::to_string(cell.Solution);
  // Once marks have been set, a cell emptied of them gives the blank three-line text; a cell never
  // marked gives an empty string.
  return cell.MarksStored || cell.Marks != kNoDigits ? MarksText(cell.Marks) : std::string();
}

Game::Game() {
  PlaceCells();
}

Game::Game(std::uint32_t seed) : Elements(seed) {
  PlaceCells();
}

// A cell's place is set once per game object; ClearCell leaves Column and Row alone.
void Game::PlaceCells() {
  for (int k = 0; k < kCellCount; ++k) {
    const ColRow place = IndexToColRow(k);
    Cells[k].Column = static_cast<std::uint8_t>(place.Column);
    Cells[k].Row = static_cast<std::uint8_t>(place.Row);
  }
}

void Game::NewGame(int hiddenCount) {
  treningErrText_ = "0";
  MistakeCount = 0;
  HintCount = 0;
  entered_ = false;
  timeText_ = "0:00:00";
  MakePuzzle(hiddenCount);
  // Clearing zeroes Solution and Given, so it has to come before the solutions are copied and the
  // shown cells opened.
  for (int k = 0; k < kCellCount; ++k)
    ClearCell(k);
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c)
      Cells[(r - 1) * 9 + (c - 1)].Solution = Elements.Grid[c][r];
  }
  for (int k = 0; k < kCellCount; ++k) {
    if (Elements.Shown[k] != 1) continue;
    OpenCell(k);
    Cells[k].Given = true;
  }
  ElapsedSeconds = 0;
  SwitchClock(true);
}

// A grid and a mask: the designed random mask, or one that keeps a single solution (and that logic alone
// solves) as the option asks.
void Game::MakePuzzle(int hiddenCount) {
  // Puzzles made under kAnyPuzzles keep this empty grade.
  grade_.reset();
  if (uniquePuzzles_ == kAnyPuzzles) {
    Elements.Generate();
    Elements.MakeMask(hiddenCount);
  } else if (uniquePuzzles_ == kLogicPuzzles) {
    grade_ = MakeLogicPuzzle(Elements, hiddenCount).Grade;
  } else {
    MakeUniquePuzzle(Elements, hiddenCount);
    grade_ = GradeIfUnique(PuzzleOf(Elements));
  }
}

// A restored game's grade: that of its open cells under a choice with one solution, that of its givens for a
// puzzle entered from outside.
void Game::GradeOpenCells() {
  grade_.reset();
  if (uniquePuzzles_ == kAnyPuzzles && !entered_) return;
  SudokuBoard puzzle{};
  for (int k = 0; k < kCellCount; ++k)
    if (entered_ ? Cells[k].Given : Cells[k].Solved) puzzle[k] = Cells[k].Solution;
  grade_ = GradeIfUnique(puzzle);
}

// Takes over the board and the clock's state; the mistake and hint counts, the displayed texts and
// the grade remain this game's own.
void Game::KeepBoardOf(const Game& other) {
  Elements = other.Elements;
  Cells = other.Cells;
  entered_ = other.entered_;
  ElapsedSeconds = other.ElapsedSeconds;
  clockOn_ = other.clockOn_;
}

// Besides returning the count, this records the slider position as the game's difficulty. Position
// 1 hides 18 cells, and each further position hides 4 more, so 10 hides 54.
int Game::HiddenForDifficulty() {
  GameDifficulty = static_cast<std::uint8_t>(difficultyPosition_);
  return (difficultyPosition_ - 1) * 4 + 18;
}

bool Game::DifficultTBChange(int position) {
  difficultyPosition_ = position;
  const std::string text = std::to_string(position);
  // An unchanged position must not throw away the game in progress. The return value tells whether
  // a new game was started.
  if (difficultValueText_ == text) return false;
  difficultValueText_ = text;
  StartNewGame();
  return true;
}

bool Game::TreningChbClick(bool checked) {
  training_ = checked;
  // Turning training on keeps the current game; turning it off starts a new one.
  if (checked) return false;
  StartNewGame();
  return true;
}

void Game::CheckIndex(int index) const {
  if (index < 0 || index >= kCellCount) throw std::out_of_range("cell index " + std::to_string(index));
}

void Game::ClearCell(int index) {
  CheckIndex(index);
  GameCell& cell = Cells[index];
  cell.Solution = 0;
  cell.Marks = kNoDigits;
  cell.Solved = false;
  cell.Given = false;
  cell.MarksStored = false;
}

// Only the flag changes: Solution must already be in place, and the marks stay stored, though
// CellText gives the digit precedence.
void Game::OpenCell(int index) {
  CheckIndex(index);
  GameCell& cell = Cells[index];
  cell.Solved = true;
}

void Game::SetCellMarks(int index, DigitSet marks) {
  CheckIndex(index);
  Cells[index].Marks = marks;
  Cells[index].MarksStored = true;
}

ColRow Game::IndexToColRow(int index) {
  if (index < 0 || index > 80) throw GameError("Error 001: Значение должно быть от 0 до 80");
  // Both results count from 1: index 31 gives column 31 - 27 + 1 = 5 and row 4.
  return {index - (index / 9) * 9 + 1, index / 9 + 1};
}

void Game::CountMistake() {
  ++MistakeCount;
  treningErrText_ = std::to_string(MistakeCount);
}

bool Game::CheckWin() const {
  for (const GameCell& cell : Cells) {
    if (!cell.Solved) return false;
  }
  return true;
}

void Game::Timer1Timer() {
  // A hand-edited save may start the clock near the top of its range: it stops there rather than wrap.
  if (ElapsedSeconds < std::numeric_limits<int>::max()) ++ElapsedSeconds;
  timeText_ = sudoku::TimeText(ElapsedSeconds);
}

// Returns true only when the clock's state really changed.
bool Game::SwitchClock(bool on) {
  if (clockOn_ == on) return false;
  clockOn_ = on;
  return true;
}

}  // namespace sudoku
