// The play aids' highlights on a cell, painted under its text.
#include <QPainter>

#include "MyButton.h"

namespace sudoku {

void TMyButton::PaintAids(QPainter&, const QRect&) const {}

}  // namespace sudoku
