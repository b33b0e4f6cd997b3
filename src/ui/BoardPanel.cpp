// The board's cells, cursor, keys and lay-out.
#include "BoardPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "game/BoardCursor.h"
#include "game/BoardLayout.h"
#include "game/GridLayout.h"

namespace sudoku {

BoardPanel::BoardPanel(const std::array<GameCell, kCellCount>& cells, const CellLook& look, QWidget* parent)
    : QFrame(parent), gameCells_(cells) {
  setObjectName(QStringLiteral("Panel"));
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setGeometry(6, 26, 476, 420);
  // The board takes the keys in play; Tab still reaches the training box and the slider.
  setFocusPolicy(Qt::StrongFocus);
  CreateCells(look);
}

// The cells are the panel's children in index order; LayOut gives them their final places.
void BoardPanel::CreateCells(const CellLook& look) {
  const int w0 = width() / 9;
  const int h0 = height() / 9;
  cells_.reserve(kCellCount);
  for (int n = 0; n < kCellCount; ++n) {
    auto* cell = new TMyButton(gameCells_[n], n, look, this);
    cell->move(CellLeft(n, 9, w0, 0, 3, 10), CellTop(n, 9, h0, 0, 3, 10));
    connect(cell, &TMyButton::MouseDown, this, [this](TMyButton* pressed, MouseButton button) {
      if (blank_)
        emit ResumeWanted();
      else
        emit CellPressed(pressed->Index(), button);
    });
    cells_.push_back(cell);
  }
  SetCursorCell(cursor_);
}

void BoardPanel::SetCursorCell(int index) {
  if (index < 0 || index >= kCellCount) return;
  const bool moved = index != cursor_;
  if (moved) {
    cells_.at(cursor_)->SetCursorShown(false);
    cursor_ = index;
  }
  ShowCursor();
  if (moved) emit CursorMoved(cursor_);
}

void BoardPanel::PlaceCursorAtStart() {
  SetCursorCell(CursorStartCell(gameCells_));
}

// A closed dialog leaves no window of the program active where the window manager does not hand the
// activation back (and on Qt's offscreen platform); the board's window asks for it then, as the dialog was
// the program's own.
void BoardPanel::TakeFocusBack() {
  setFocus(Qt::OtherFocusReason);
  // A dialog just hidden may still count as the active window until the window system says otherwise;
  // the main window then takes the keys back itself.
  QWidget* main = window();
  const QWidget* active = QApplication::activeWindow();
  if (main->isVisible() && !main->isMinimized() && (active == nullptr || !active->isVisible()))
    main->activateWindow();
}

void BoardPanel::ShowCursor() {
  TMyButton* cell = cells_.at(cursor_);
  cell->SetCursorShown(true);
  cell->SetCursorActive(hasFocus());
  ShowCursorName();
}

void BoardPanel::ShowCursorName() {
  setAccessibleName(cells_.at(cursor_)->accessibleName());
}

void BoardPanel::LayOut(int blockGap) {
  const BoardGeometry board = PanelResizeGeometry(width(), height(), blockGap);
  for (TMyButton* cell : cells_) {
    const Rect& r = board.Cells[cell->Index()];
    cell->setGeometry(r.Left, r.Top, r.Width, r.Height);
    cell->ShowFont(board.FontFor(cell->Solved()));
    cell->ShowCell();
  }
  ShowCursorName();
  emit CellsShown();
}

void BoardPanel::ShowCell(int index) {
  cells_.at(index)->ShowCell();
  if (index == cursor_) ShowCursorName();
}

void BoardPanel::HoldCell(int index, bool held) {
  cells_.at(index)->SetHeld(held);
}

void BoardPanel::ReleaseCells() {
  for (TMyButton* cell : cells_)
    cell->SetHeld(false);
}

void BoardPanel::ShowCells() {
  for (TMyButton* cell : cells_)
    cell->ShowCell();
  ShowCursorName();
  emit CellsShown();
}

void BoardPanel::SetBlank(bool on) {
  if (on == blank_) return;
  blank_ = on;
  for (TMyButton* cell : cells_)
    cell->SetBlank(on);
}

void BoardPanel::SetHintEmphasis(const std::array<HintEmphasis, kCellCount>& hint) {
  for (TMyButton* cell : cells_) {
    CellEmphasis emphasis = cell->Emphasis();
    emphasis.Hint = hint[static_cast<std::size_t>(cell->Index())];
    cell->SetEmphasis(emphasis);
  }
}

void BoardPanel::SetAidEmphasis(const std::array<AidEmphasis, kCellCount>& aids) {
  for (TMyButton* cell : cells_) {
    CellEmphasis emphasis = cell->Emphasis();
    emphasis.Aid = aids[static_cast<std::size_t>(cell->Index())];
    cell->SetEmphasis(emphasis);
  }
}

bool BoardPanel::BoardKeyDown(const QKeyEvent& event) {
  if (blank_) {
    if (!event.isAutoRepeat()) emit ResumeWanted();
    return true;
  }
  const BoardKey key = ReadBoardKey(event);
  if (key.action == BoardKey::Action::None) return false;
  if (key.action == BoardKey::Action::Move) {
    SetCursorCell(MoveCursor(cursor_, key.step));
    return true;
  }
  // A held key repeats moves only: a repeated digit would answer the message its first press raised.
  if (!event.isAutoRepeat()) ActOnCursorCell(key);
  return true;
}

void BoardPanel::ActOnCursorCell(const BoardKey& key) {
  switch (key.action) {
    case BoardKey::Action::EnterDigit:
      emit DigitTyped(cursor_, key.digit);
      break;
    case BoardKey::Action::ToggleMark:
      emit MarkToggled(cursor_, key.digit);
      break;
    case BoardKey::Action::ClearMarks:
      emit MarksCleared(cursor_);
      break;
    case BoardKey::Action::OpenDigits:
      emit ChooserWanted(cursor_, MouseButton::Left);
      break;
    case BoardKey::Action::OpenMarks:
      emit ChooserWanted(cursor_, MouseButton::Other);
      break;
    case BoardKey::Action::None:
    case BoardKey::Action::Move:
      break;
  }
}

// A key that is not the board's goes on to the window (Esc, F5).
void BoardPanel::keyPressEvent(QKeyEvent* event) {
  if (BoardKeyDown(*event))
    event->accept();
  else
    QFrame::keyPressEvent(event);
}

void BoardPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  emit Resized();
}

void BoardPanel::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  ShowCursor();
}

void BoardPanel::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  ShowCursor();
}

void BoardPanel::mousePressEvent(QMouseEvent* event) {
  if (blank_) emit ResumeWanted();
  QFrame::mousePressEvent(event);
}

}  // namespace sudoku
