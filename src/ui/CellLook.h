// The colours the board's cells paint themselves with, shared by all 81 cells and set by the skin manager.
#pragma once

#include <QColor>

namespace sudoku {

struct CellLook {
  QColor Face{0xEF, 0xEF, 0xEF};     // a hidden cell
  QColor FaceText{Qt::black};        // its pencil marks, under a skin
  QColor Pressed{0xD4, 0xD4, 0xD4};  // a solved cell, or one whose chooser is open
  QColor PressedText{Qt::black};     // its digit, under a skin
  QColor Border{0x9F, 0x9F, 0x9F};
  QColor Highlight{0x30, 0x8C, 0xC6};  // the keyboard cursor's frame
  QColor FontColour{Qt::black};        // the player's font colour, shown without a skin
  // Under a skin the skin's text colours win over the player's font colour.
  bool SkinTextWins = false;

  QColor TextColour(bool pressed) const {
    if (!SkinTextWins) return FontColour;
    return pressed ? PressedText : FaceText;
  }
};

}  // namespace sudoku
