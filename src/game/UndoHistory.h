// The undo and redo history of one game: snapshots of its cells taken before each change the player made.
#pragma once

#include <array>
#include <vector>

#include "game/Game.h"

namespace sudoku {

// Only the cells go back and forth: the mistake count, the hints given and the clock are the game's own and
// never go back. A given is the same in every snapshot of a game, so it never changes either.
class UndoHistory {
 public:
  using Board = std::array<GameCell, kCellCount>;

  // The board as it stood before a change; a new change forgets what could be redone.
  void Record(const Board& before);
  // The board before the last change, with `current` kept for redo; false when there is nothing to undo.
  bool Undo(Board& current);
  // The board after the last undone change, with `current` kept for undo; false when there is nothing.
  bool Redo(Board& current);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Clear();

 private:
  std::vector<Board> undo_;
  std::vector<Board> redo_;
};

}  // namespace sudoku
