// What the game asks of the player and shows him while a rule runs: the one seam between rules and windows.
#pragma once

#include <string>

#include "util/DigitSet.h"

namespace sudoku {

// The mouse button of a press on a cell, as the rules see it.
enum class MouseButton { Left, Other };

// The page of the value chooser that opens: the digits or the pencil marks.
enum class ChooserPage { Digits, Marks };

struct ChooserRequest {
  DigitSet Marks = kNoDigits;  // the toggles shown on the marks page
  int Left = 0;                // outer top-left corner on the screen
  int Top = 0;
  ChooserPage Page = ChooserPage::Digits;
};

struct ChooserAnswer {
  int Value = 0;               // the chosen digit 1..9, or 0 when the chooser closed without one
  DigitSet Marks = kNoDigits;  // the toggles as the player left them
};

struct OuterSize {
  int Width = 0;
  int Height = 0;
};

// Every call that shows something modal returns only when the player has closed it; the clock may tick
// meanwhile.
class IPlayerDialogs {
 public:
  virtual ~IPlayerDialogs() = default;

  // The value chooser's outer size, which decides where it opens beside a cell.
  virtual OuterSize ChooserSize() const = 0;
  virtual ChooserAnswer ChooseValue(const ChooserRequest& request) = 0;
  // A question with Yes and No only; true for Yes.
  virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
  virtual void Warn(const std::string& caption, const std::string& text) = 0;
  virtual void Inform(const std::string& caption, const std::string& text) = 0;
  // The typed text, or "" on Cancel. The prompt's lines are joined by CR LF.
  virtual std::string InputText(const std::string& caption, const std::string& prompt) = 0;
  virtual void ShowRecords() = 0;
  // An error that ended a handler: the error box.
  virtual void ShowError(const std::string& message) = 0;
};

// What the rules tell the main window while they run, so that it shows each step before the next question.
class IGameView {
 public:
  virtual ~IGameView() = default;

  // How many cells the board panel holds now; a new game needs exactly 81.
  virtual int PanelCellCount() const = 0;
  // One cell's text or pressed state changed.
  virtual void ShowCell(int index) = 0;
  // The cell's button is held down (its chooser is open, and it stays down after a wrong digit) or released
  // (the chooser closed without a digit); a replaced board releases every cell. The session shows the change
  // with ShowCell or PanelResize, so that a step releasing many cells shows each once.
  virtual void HoldCell(int index, bool held) = 0;
  // Cells changed their solved state or text: lay the board out again and show every cell and label.
  virtual void PanelResize() = 0;
  // The clock was switched; the one-second ticks start a fresh period when switched on.
  virtual void SetClockRunning(bool on) = 0;
  // A new game, or a restored one, has replaced every cell; called before the board is laid out again.
  virtual void BoardReplaced() {}
};

}  // namespace sudoku
