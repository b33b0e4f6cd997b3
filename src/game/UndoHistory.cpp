// The undo and redo history of one game.
#include "game/UndoHistory.h"

#include <utility>

namespace sudoku {
namespace {

// Undo and redo are one step with the stacks swapped: the current board goes onto one and the
// other's top replaces it, while an empty source changes nothing.
bool MoveBoard(std::vector<UndoHistory::Board>& from, std::vector<UndoHistory::Board>& to,
               UndoHistory::Board& current) {
  if (from.empty()) return false;
  to.push_back(current);
  current = std::move(from.back());
  from.pop_back();
  return true;
}

}  // namespace

void UndoHistory::Record(const Board& before) {
  undo_.push_back(before);
  // The undone boards do not follow from the new change.
  redo_.clear();
}

bool UndoHistory::Undo(Board& current) {
  return MoveBoard(undo_, redo_, current);
}

bool UndoHistory::Redo(Board& current) {
  return MoveBoard(redo_, undo_, current);
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace sudoku
