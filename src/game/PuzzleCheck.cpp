// Checking a puzzle from outside: clashing givens, solutions, grade, and the game it starts.
#include "game/PuzzleCheck.h"

#include <cstdlib>

#include "texts/StepText.h"
#include "util/CellCount.h"

namespace sudoku {
namespace {

// Judges a set of givens in stages: clashes first, then the number of solutions, then the solution
// and grade, stopping at the first stage that rules the puzzle out. DescribeGivens reads the
// result in the same order, and EnteredGame turns a puzzle with one solution into a saved game.
// Boards are flat, row by row, so cell / 9 is the row and cell % 9 the column.
bool SameHouse(int a, int b) {
  const int rowA = a / 9, columnA = a % 9, rowB = b / 9, columnB = b % 9;
  return rowA == rowB || columnA == columnB || (rowA / 3 == rowB / 3 && columnA / 3 == columnB / 3);
}

std::vector<int> Clashes(const SudokuBoard& givens) {
  std::vector<int> cells;
  for (int a = 0; a < kCellCount; ++a) {
    if (givens[a] == 0) continue;
    // Runs over the whole board rather than from a + 1, so both cells of a clashing pair are
    // listed. The break keeps a cell with several clashes from being listed twice.
    for (int b = 0; b < kCellCount; ++b) {
      if (a != b && givens[a] == givens[b] && SameHouse(a, b)) {
        cells.push_back(a);
        break;
      }
    }
  }
  return cells;
}

// The score is held in tenths: 45 becomes "4.5".
std::string ScoreText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string GradeLine(const PuzzleGrade& grade, const InterfaceStrings& texts) {
  if (!grade.Solved) return texts.StrPuzzleGrade + ": " + texts.StrGradeStuck;
  return texts.StrPuzzleGrade + ": " + TechniqueName(grade.Hardest, texts) + " (" + ScoreText(grade.Score) +
         ")";
}

std::string CellList(const std::vector<int>& cells) {
  std::string list;
  for (int cell : cells)
    list += (list.empty() ? "" : ", ") + CellName(cell);
  return list;
}

}  // namespace

std::optional<SudokuBoard> OnlySolution(const SudokuBoard& board) {
  // Counting up to 2 is enough to tell a single solution from several.
  if (CountSolutions(board, 2) != 1) return std::nullopt;
  // Each empty cell takes the one digit that keeps a solution; with one solution there is exactly one.
  SudokuBoard solved = board;
  for (int k = 0; k < kCellCount; ++k) {
    if (solved[k] != 0) continue;
    for (std::uint8_t digit = 1; digit <= 9; ++digit) {
      solved[k] = digit;
      // A digit that leaves no solution is overwritten by the next try; the break leaves the right
      // one in place for the cells that follow.
      if (CountSolutions(solved, 1) == 1) break;
    }
  }
  return solved;
}

GivensCheck CheckGivens(const SudokuBoard& givens) {
  GivensCheck check;
  for (std::uint8_t digit : givens)
    check.Givens += digit != 0 ? 1 : 0;
  check.Clashes = Clashes(givens);
  // Returning here leaves Solutions at 0, so Playable is false and no solutions are counted for a
  // board that breaks the rules.
  if (!check.Clashes.empty()) return check;
  check.Solutions = CountSolutions(givens, 2);
  if (check.Solutions != 1) return check;
  check.Solution = OnlySolution(givens);
  check.Grade = GradePuzzle(givens);
  return check;
}

int NearestDifficulty(int givens) {
  const int hidden = 81 - givens;
  int best = 1;
  for (int d = 2; d <= 10; ++d) {
    // The <= lets the harder level win a tie: 49 givens leave 32 empty, equally far from 30 (level
    // 4) and 34 (level 5), so 5 is chosen. Counts beyond either end settle at 1 or 10.
    if (std::abs(4 * d + 14 - hidden) <= std::abs(4 * best + 14 - hidden)) best = d;
  }
  return best;
}

SavedGame EnteredGame(const SudokuBoard& givens, const GivensCheck& check, bool training,
                      const std::optional<SudokuBoard>& played) {
  SavedGame game;
  // Throws when the check holds no solution, which is why only a playable check may be passed.
  const SudokuBoard& solution = check.Solution.value();
  for (int k = 0; k < kCellCount; ++k) {
    game.Solution[k] = solution[k];
    game.Given[k] = givens[k] != 0;
    // A played digit that differs from the solution is dropped and its cell starts unsolved.
    game.Solved[k] = game.Given[k] || (played && (*played)[k] == solution[k]);
  }
  game.Training = training;
  game.Difficulty = NearestDifficulty(check.Givens);
  game.Entered = true;
  return game;
}

std::string PuzzleErrorText(const PuzzleReading& reading, const InterfaceStrings& texts) {
  std::string reason;
  switch (reading.Error) {
    case PuzzleTextError::None:
      return "";
    case PuzzleTextError::Empty:
      reason = texts.StrPuzzleEmpty;
      break;
    case PuzzleTextError::TooFew:
      reason = texts.StrPuzzleTooFew + " (" + std::to_string(reading.Cells) + ")";
      break;
    case PuzzleTextError::TooMany:
      reason = texts.StrPuzzleTooMany;
      break;
    case PuzzleTextError::BadCharacter:
      reason = texts.StrPuzzleBadCharacter + ": \"" + reading.Unknown + "\"";
      break;
    case PuzzleTextError::WrongDigit:
      reason = texts.StrPuzzleWrongDigit;
      break;
  }
  return texts.StrPuzzleLine + " " + std::to_string(reading.Line) + ": " + reason;
}

std::string DescribeGivens(const GivensCheck& check, const InterfaceStrings& texts) {
  std::string text = texts.StrPuzzleGivens + ": " + std::to_string(check.Givens);
  // Has to come before the test for 0 solutions, because clashing givens also carry a count of 0
  // and would be reported as merely unsolvable.
  if (!check.Clashes.empty()) return text + "\n" + texts.StrPuzzleClash + ": " + CellList(check.Clashes);
  if (check.Solutions == 0) return text + "\n" + texts.StrPuzzleNoSolution;
  if (check.Solutions > 1) return text + "\n" + texts.StrPuzzleSeveralSolutions;
  // Only a count of 1 gets this far, and CheckGivens sets the grade in that case, so it can be
  // dereferenced.
  return text + "\n" + texts.StrPuzzleOneSolution + "\n" + GradeLine(*check.Grade, texts);
}

}  // namespace sudoku
