// The About window's picture, drawn in code: a small Sudoku board with a few digits filled in.
#pragma once

#include <QPixmap>

namespace sudoku {

// A square picture `side` pixels wide and high.
QPixmap DrawAboutPicture(int side);

}  // namespace sudoku
