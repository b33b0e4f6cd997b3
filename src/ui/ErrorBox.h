// The error box, and the caption every message box of the game carries.
#pragma once

#include <QString>

class QWidget;

namespace sudoku {

// A box's caption as shown: a box given no caption carries the game's name, not the program file's.
QString BoxCaption(const QString& caption);

// The error box: the message of an error that ended a handler.
void ShowErrorBox(QWidget* parent, const QString& message);

}  // namespace sudoku
