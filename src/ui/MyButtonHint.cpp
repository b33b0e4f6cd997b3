// A hint's mark on a cell, painted over its text.
#include <QPainter>

#include "MyButton.h"

namespace sudoku {

void TMyButton::PaintHint(QPainter&, const QRect&) const {}

}  // namespace sudoku
