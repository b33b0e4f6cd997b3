// What a key means on the board: a cursor move, a digit, a pencil mark, clearing the marks, or the chooser.
#pragma once

#include "game/BoardCursor.h"

class QKeyEvent;

namespace sudoku {

struct BoardKey {
  enum class Action { None, Move, EnterDigit, ToggleMark, ClearMarks, OpenDigits, OpenMarks };
  Action action = Action::None;
  CursorStep step = CursorStep::Left;  // for Move
  int digit = 0;                       // 1..9, for EnterDigit and ToggleMark
};

// The digit 1..9 of a key, or 0: from the key code, which the number row and the keypad share on every
// layout that has digits there, or else from the key's text.
int KeyDigit(const QKeyEvent& event);

// The board's meaning of a key press; Action::None for a key the board leaves to the window (Esc, F5, Tab,
// anything with Alt or Meta).
BoardKey ReadBoardKey(const QKeyEvent& event);

}  // namespace sudoku
