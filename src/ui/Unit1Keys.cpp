// The main window's keyboard play: the cursor on the board, the keys on its cell, and the focus that the
// board keeps.
#include <QApplication>
#include <QKeyEvent>

#include "Unit1.h"
#include "game/BoardCursor.h"
#include "game/CellSpeech.h"

namespace sudoku {

void TForm1::SetCursorCell(int index) {
  if (index < 0 || index >= kCellCount) return;
  if (index != cursor_) {
    cells_.at(cursor_)->SetCursorShown(false);
    cursor_ = index;
  }
  cells_.at(cursor_)->SetCursorShown(true);
  ShowCursorName();
}

void TForm1::BoardReplaced() {
  SetCursorCell(CursorStartCell(game_.Cells));
}

void TForm1::ShowCursorName() {
  if (cells_.empty()) return;
  Panel->setAccessibleName(cells_.at(cursor_)->accessibleName());
}

bool TForm1::BoardHasKeys() const {
  const QWidget* focus = focusWidget();
  return focus == nullptr || focus == Panel;
}

bool TForm1::BoardKeyDown(const QKeyEvent& event) {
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

// Each action goes the way of the mouse: a solved cell takes none of them.
void TForm1::ActOnCursorCell(const BoardKey& key) {
  switch (key.action) {
    case BoardKey::Action::EnterDigit: {
      bool quit = false;
      Guarded([&] { quit = EndsProgram(game_.EnterDigit(cursor_, key.digit)); });
      if (quit)
        close();
      else
        ReturnFocusToBoard();
      break;
    }
    case BoardKey::Action::ToggleMark:
      ToggleMark(key.digit);
      break;
    case BoardKey::Action::ClearMarks:
      Guarded([this] { game_.StoreMarks(cursor_, kNoDigits); });
      break;
    case BoardKey::Action::OpenDigits:
      Button1MouseDown(cells_.at(cursor_), MouseButton::Left);
      break;
    case BoardKey::Action::OpenMarks:
      Button1MouseDown(cells_.at(cursor_), MouseButton::Other);
      break;
    case BoardKey::Action::None:
    case BoardKey::Action::Move:
      break;
  }
}

void TForm1::ToggleMark(int digit) {
  Guarded([this, digit] {
    const DigitSet marks = game_.Cells[cursor_].Marks;
    game_.StoreMarks(cursor_, HasDigit(marks, digit) ? WithoutDigit(marks, digit) : WithDigit(marks, digit));
  });
}

// A closed dialog leaves no window of the program active where the window manager does not hand the
// activation back (and on Qt's offscreen platform); the window asks for it then, as the dialog was ours.
void TForm1::ReturnFocusToBoard() {
  Panel->setFocus(Qt::OtherFocusReason);
  // A dialog just hidden may still count as the active window until the window system says otherwise;
  // the main window then takes the keys back itself.
  const QWidget* active = QApplication::activeWindow();
  if (isVisible() && !isMinimized() && (active == nullptr || !active->isVisible())) activateWindow();
}

}  // namespace sudoku
