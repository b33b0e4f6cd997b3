// A puzzle from outside checked before it is played: its givens, the rules they break, its solutions and
// its grade, and the saved game that starts it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Ladder.h"
#include "engine/Solver.h"
#include "game/PuzzleText.h"
#include "storage/SavedGameFields.h"
#include "texts/Languages.h"

namespace sudoku {

struct GivensCheck {
  int Givens = 0;
  std::vector<int> Clashes;             // cells whose digit repeats in their row, column or box, ascending
  int Solutions = 0;                    // 0, 1, or 2 for several; 0 while a rule is broken
  std::optional<SudokuBoard> Solution;  // with exactly one solution
  std::optional<PuzzleGrade> Grade;     // with exactly one solution

  bool Playable() const { return Solutions == 1; }
};

GivensCheck CheckGivens(const SudokuBoard& givens);

// The only solution of a board, or nothing when it has none or several.
std::optional<SudokuBoard> OnlySolution(const SudokuBoard& board);

// The designed difficulty whose hidden count (4 x difficulty + 14) is nearest to the puzzle's empty cells;
// of two equally near, the harder.
int NearestDifficulty(int givens);

// The game a checked puzzle starts: the givens shown, the played digits that agree with the solution solved
// too, the difficulty nearest to it, marked as entered from outside. `check` must be Playable.
SavedGame EnteredGame(const SudokuBoard& givens, const GivensCheck& check, bool training,
                      const std::optional<SudokuBoard>& played = std::nullopt);

// What the entry dialog says of checked givens: their count, the clashing cells, the number of solutions
// and the grade, one a line.
std::string DescribeGivens(const GivensCheck& check, const InterfaceStrings& texts);
// "Line 3: fewer than 81 cells", the reason a text is no puzzle.
std::string PuzzleErrorText(const PuzzleReading& reading, const InterfaceStrings& texts);

}  // namespace sudoku
