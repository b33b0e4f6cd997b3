// The board: the 81 cell buttons, the keyboard cursor and the board's keys, laid out in a sunken panel.
#pragma once

#include <QFrame>
#include <array>
#include <vector>

#include "BoardKeys.h"
#include "CellLook.h"
#include "MyButton.h"
#include "game/Game.h"
#include "game/PlayerDialogs.h"

class QKeyEvent;

namespace sudoku {

// The board takes the keyboard focus in play. Its keys act only while it has the focus, so that the
// difficulty slider and the training box keep their own keys when the player tabs to them; the cursor's
// frame is drawn dimmed meanwhile. What the keys and clicks mean is told by signals, never by calls.
class BoardPanel : public QFrame {
  Q_OBJECT

 public:
  // `cells` are the game's cells and `look` the board's colours; both outlive the panel.
  BoardPanel(const std::array<GameCell, kCellCount>& cells, const CellLook& look, QWidget* parent);

  const std::vector<TMyButton*>& Cells() const { return cells_; }

  // The keyboard cursor: the cell that the board's keys act on.
  int CursorCell() const { return cursor_; }
  void SetCursorCell(int index);
  // The cursor on the first hidden cell of a new board.
  void PlaceCursorAtStart();
  // The focus back after a dialog, with the board's window active again.
  void TakeFocusBack();

  // Places and fonts of the cells for the panel's size and `blockGap`, and every cell shown again.
  void LayOut(int blockGap);
  void ShowCell(int index);
  // Holds cell `index` down, or releases it; the button follows at the next ShowCell or LayOut.
  void HoldCell(int index, bool held);
  // A new board: no cell is held down.
  void ReleaseCells();
  // The cells' texts and spoken names again, e.g. in a new language.
  void ShowCells();
  // The hint's layer and the aids' layer of the cells' emphasis; each leaves the other as it is.
  void SetHintEmphasis(const std::array<HintEmphasis, kCellCount>& hint);
  void SetAidEmphasis(const std::array<AidEmphasis, kCellCount>& aids);

  // The paused board shows blank cells, and any key or click on it only asks to resume the game.
  void SetBlank(bool on);
  bool Blank() const { return blank_; }

  // A key on the board: moves the cursor or tells what to do with its cell. False when the key is not the
  // board's.
  bool BoardKeyDown(const QKeyEvent& event);

 signals:
  void CellPressed(int index, sudoku::MouseButton button);
  void ChooserWanted(int index, sudoku::MouseButton button);
  void DigitTyped(int index, int digit);
  void MarkToggled(int index, int digit);
  void MarksCleared(int index);
  void Resized();
  void CursorMoved(int index);
  // The cells were shown again after the game changed them.
  void CellsShown();
  void ResumeWanted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void CreateCells(const CellLook& look);
  void ActOnCursorCell(const BoardKey& key);
  void ShowCursor();
  // The board is what holds the focus: it speaks as the cursor's cell.
  void ShowCursorName();

  const std::array<GameCell, kCellCount>& gameCells_;
  std::vector<TMyButton*> cells_;
  int cursor_ = 0;
  bool blank_ = false;
};

}  // namespace sudoku
