// Scripted stand-ins for the windows, for the game-rule tests: a view that counts and dialogs that answer.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/ScriptedDialogs.h"
#include "game/GameSession.h"

namespace sudoku::testing {

// A settings store for games that never reach the records table: it lies in a folder that does not
// exist, so it reads as all defaults and refuses every write.
inline IniFile& UnusedStore() {
  static IniFile store(std::filesystem::temp_directory_path() / "sudoku-no-such-folder" / "settings.ini");
  return store;
}

class FakeView : public IGameView {
 public:
  int cellCount = kCellCount;
  int panelResizes = 0;
  std::vector<int> shownCells;
  std::vector<bool> clockSwitches;
  int boardsReplaced = 0;
  // Runs at each replacement of the board, to look at the cells as the view then sees them.
  std::function<void()> whenBoardReplaced;
  // The cells the session holds down, as the board's buttons show them.
  std::array<bool, kCellCount> held{};

  // Cell `index` of `game` as its button shows it pressed.
  bool Pressed(const Game& game, int index) const {
    return CellPressed(game.Cells.at(static_cast<std::size_t>(index)),
                       held.at(static_cast<std::size_t>(index)));
  }

  int PanelCellCount() const override { return cellCount; }
  void ShowCell(int index) override { shownCells.push_back(index); }
  void HoldCell(int index, bool on) override { held.at(static_cast<std::size_t>(index)) = on; }
  void PanelResize() override { ++panelResizes; }
  void SetClockRunning(bool on) override { clockSwitches.push_back(on); }
  void BoardReplaced() override {
    held.fill(false);
    ++boardsReplaced;
    if (whenBoardReplaced) whenBoardReplaced();
  }
};

// The first hidden cell, or -1.
inline int FirstHiddenCell(const Game& game) {
  for (int k = 0; k < kCellCount; ++k) {
    if (!game.Cells[k].Solved) return k;
  }
  return -1;
}

inline int WrongDigitFor(const GameCell& cell) {
  return cell.Solution % 9 + 1;
}

// Opens every hidden cell but `keep`, so that the right digit there wins.
inline void SolveAllBut(Game& game, int keep) {
  for (int k = 0; k < kCellCount; ++k) {
    if (k != keep && !game.Cells[k].Solved) game.OpenCell(k);
  }
}

inline int HiddenCount(const Game& game) {
  int hidden = 0;
  for (const GameCell& cell : game.Cells)
    hidden += cell.Solved ? 0 : 1;
  return hidden;
}

}  // namespace sudoku::testing
