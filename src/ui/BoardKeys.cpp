// The board's keys.
#include "BoardKeys.h"

#include <QKeyEvent>

namespace sudoku {

// Translates a key event into a BoardKey without acting on it. ReadBoardKey tries digits first,
// then Shift with the keys that open the marks, and last the keys that count only without
// modifiers. Digits must come first because they may carry Shift or Ctrl, which the later tests
// turn away.
int KeyDigit(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
  const QString text = event.text();
  // Only the characters 1 to 9 pass: "7" gives 7, while "0" or a digit of another script gives 0.
  if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9'))
    return text[0].unicode() - u'0';
  return 0;
}

namespace {

BoardKey Move(CursorStep step) {
  return {BoardKey::Action::Move, step, 0};
}

BoardKey Plain(BoardKey::Action action) {
  // The step is just a filler here, as it is for digits.
  return {action, CursorStep::Left, 0};
}

BoardKey ReadUnmodified(int key) {
  switch (key) {
    case Qt::Key_Left:
      return Move(CursorStep::Left);
    case Qt::Key_Right:
      return Move(CursorStep::Right);
    case Qt::Key_Up:
      return Move(CursorStep::Up);
    case Qt::Key_Down:
      return Move(CursorStep::Down);
    case Qt::Key_Home:
      return Move(CursorStep::RowStart);
    case Qt::Key_End:
      return Move(CursorStep::RowEnd);
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return Plain(BoardKey::Action::ClearMarks);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return Plain(BoardKey::Action::OpenDigits);
    default:
      return {};
  }
}

}  // namespace

BoardKey ReadBoardKey(const QKeyEvent& event) {
  // The keypad flag only tells where a key lies; the layout switch tells nothing about the key.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  // Tested before the digits, so that Alt with 5 stays with the window.
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return {};
  const int digit = KeyDigit(event);
  if (digit != 0) {
    // Shift is allowed: some layouts give the number row's digits only with it.
    const auto action =
        (modifiers & Qt::ControlModifier) ? BoardKey::Action::ToggleMark : BoardKey::Action::EnterDigit;
    // Ctrl with 5 gives {ToggleMark, Left, 5}; without Ctrl the action is EnterDigit.
    return {action, CursorStep::Left, digit};
  }
  const int key = event.key();
  if (modifiers == Qt::ShiftModifier &&
      (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
    return Plain(BoardKey::Action::OpenMarks);
  // Keeps combinations such as Ctrl with Left from moving the cursor.
  if (modifiers != Qt::NoModifier) return {};
  return ReadUnmodified(key);
}

}  // namespace sudoku
