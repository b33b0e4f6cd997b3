// The ladder of techniques: the next deduction on a board, and a puzzle's grade by logic alone.
#pragma once

#include <optional>
#include <vector>

#include "engine/Candidates.h"
#include "engine/Step.h"

namespace sudoku {

// The first deduction of the simplest technique that finds one, or none when the ladder is stuck or the
// board is solved. The board must keep the rules (a broken board may yield unsound steps).
std::optional<Step> NextStep(const CandidateBoard& board);

// Places the step's digits and removes its candidates.
void ApplyStep(CandidateBoard& board, const Step& step);

struct PuzzleGrade {
  bool Valid = false;   // false when the givens break a rule; nothing else is then filled in
  bool Solved = false;  // logic alone filled every cell
  Technique Hardest = Technique::NakedSingle;
  int Score = 0;  // the hardest step's score in tenths; 0 when no step was needed
  int Steps = 0;
  SudokuBoard Board{};  // as far as logic got
};

// Applies the ladder's steps until the board is solved or no technique applies. The same puzzle always gets
// the same grade. When `steps` is given, every step is appended to it.
PuzzleGrade GradePuzzle(const SudokuBoard& puzzle, std::vector<Step>* steps = nullptr);

}  // namespace sudoku
