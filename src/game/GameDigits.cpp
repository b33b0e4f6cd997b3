// The rules of a cell's input: the verdict on a digit, and the marks.
#include <stdexcept>
#include <string>

#include "game/Game.h"

namespace sudoku {

namespace {

void CheckDigit(int digit) {
  if (digit < 1 || digit > 9) throw std::out_of_range("digit " + std::to_string(digit));
}

}  // namespace

// Only the digit that the generator placed is right: a digit that fits its row, column and block but
// differs from the solution is wrong.
Verdict Game::VerdictFor(int index, int digit) const {
  CheckIndex(index);
  CheckDigit(digit);
  const GameCell& cell = Cells[index];
  if (cell.Solved) return Verdict::Ignored;
  if (digit != cell.Solution) return training_ ? Verdict::WrongCounted : Verdict::Lost;
  for (int k = 0; k < kCellCount; ++k) {
    if (k != index && !Cells[k].Solved) return Verdict::Right;
  }
  return Verdict::Won;
}

Verdict Game::JudgeDigit(int index, int digit) {
  const Verdict verdict = VerdictFor(index, digit);
  if (verdict == Verdict::Right || verdict == Verdict::Won) OpenCell(index);
  if (verdict == Verdict::WrongCounted) CountMistake();
  // A wrong digit never enters the cell, so a lost game ended with No is kept as it stood before it.
  return verdict;
}

bool Game::StoreMarks(int index, DigitSet marks) {
  CheckIndex(index);
  if (Cells[index].Solved) return false;
  SetCellMarks(index, marks);
  return true;
}

}  // namespace sudoku
