// The main window's side of the game's conversation: what the session shows on the window, what the
// settings dialog changes on the board, and the board's moves handed to the session.
#pragma once

#include <functional>

#include "SettingsU.h"
#include "game/GameSession.h"
#include "game/PlayerDialogs.h"

namespace sudoku {

class TForm1;

class MainWindowView : public IGameView, public IBoardSettings {
 public:
  // Only keeps the window: the session is made with this view before the window's controls exist.
  explicit MainWindowView(TForm1& form) : form_(form) {}

  // The board's signals to the window's handlers and the session.
  void WireBoard();
  void PressCell(int index, MouseButton button);
  void EnterDigit(int index, int digit);
  // Runs a move on the board that may end the game: errors go to the error box, and a game's end that the
  // player answered with quitting closes the program.
  void RunMove(const std::function<PressOutcome()>& move);

  // IGameView
  int PanelCellCount() const override;
  void ShowCell(int index) override;
  void HoldCell(int index, bool held) override;
  void PanelResize() override;
  void SetClockRunning(bool on) override;
  void BoardReplaced() override;
  // IBoardSettings
  void SetBlockGap(int pixels) override;
  void SetUniquePuzzles(int choice) override;
  void SetAidOptions(const AidOptions& options) override;

  // The top row's texts and the grade as the game stands, then the row fitted to them.
  void ShowLabels();
  // The top row fitted to its texts and the window's limits to the row.
  void FitLabels();

 private:
  TForm1& form_;
};

}  // namespace sudoku
