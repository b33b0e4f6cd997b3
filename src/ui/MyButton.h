// The board's cell button: shows one cell of the game, the keyboard cursor when it is on the cell, and
// reports which mouse button pressed it.
#pragma once

#include <QToolButton>
#include <cstdint>
#include <optional>

class QPainter;

#include "CellLook.h"
#include "game/BoardLayout.h"
#include "game/CellEmphasis.h"
#include "game/CellSpeech.h"
#include "game/Game.h"
#include "game/PlayerDialogs.h"

namespace sudoku {

class TMyButton : public QToolButton {
  Q_OBJECT

 public:
  // `cell` is the game's cell of index `index` and `look` the board's colours; both outlive the button.
  TMyButton(const GameCell& cell, int index, const CellLook& look, QWidget* parent);

  int Index() const { return index_; }
  const GameCell& Cell() const { return cell_; }
  std::uint8_t Solution() const { return cell_.Solution; }
  DigitSet Marks() const { return cell_.Marks; }
  std::uint8_t Column() const { return cell_.Column; }
  std::uint8_t Row() const { return cell_.Row; }
  bool Solved() const { return cell_.Solved; }

  // The cell's text, pressed state and spoken name as the game holds them now.
  void ShowCell();
  // Held down while the cell's chooser is open (and after a wrong digit, until released): shown pressed
  // though the cell is unsolved. Shown at the next ShowCell.
  void SetHeld(bool held) { held_ = held; }
  bool Held() const { return held_; }
  void ShowFont(const CellFont& font);
  // Whether the keyboard cursor's frame is drawn on this cell.
  void SetCursorShown(bool on);
  bool CursorShown() const { return cursorShown_; }
  // Whether the board holding the cursor has the keys: without them the frame is drawn as a thin line.
  void SetCursorActive(bool on);
  bool CursorActive() const { return cursorActive_; }
  // The hint's and the aids' marks on this cell.
  void SetEmphasis(const CellEmphasis& emphasis);
  const CellEmphasis& Emphasis() const { return emphasis_; }
  // A blank cell shows its face alone: no digit, no marks, no emphasis (the paused board).
  void SetBlank(bool on);

 signals:
  void MouseDown(sudoku::TMyButton* cell, sudoku::MouseButton button);

 protected:
  // The game alone presses and releases a cell, so Qt's own click handling never runs.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The cell paints itself from the board's look: a flat face, a frame and its text.
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintCursor(QPainter& painter, const QRect& area) const;
  // Each layer of emphasis paints in a file of its own: the aids under the text, the hint over it.
  void PaintAids(QPainter& painter, const QRect& area) const;
  void PaintHint(QPainter& painter, const QRect& area) const;
  // Where mark `digit` of the cell's marks text is drawn.
  QRect MarkBox(const QRect& area, int digit) const;
  void PaintHintMarks(QPainter& painter, const QRect& area) const;

  const GameCell& cell_;
  int index_;
  const CellLook& look_;
  CellFont font_;
  // The fields and the language the text and the spoken name were last made of: the board shows every cell
  // again at each layout, most of them unchanged.
  std::optional<GameCell> shownCell_;
  SpeechLanguage shownLanguage_ = SpeechLanguage::English;
  bool held_ = false;
  bool cursorShown_ = false;
  bool cursorActive_ = true;
  CellEmphasis emphasis_;
  bool blank_ = false;
};

}  // namespace sudoku
