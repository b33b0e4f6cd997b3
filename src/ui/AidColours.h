// The play aids' colours, derived from a look's highlight colour so that the cell's text stays readable.
#pragma once

#include <QColor>

#include "CellLook.h"

namespace sudoku {

// The least contrast the aids leave between a cell's text and its tinted face: the readable 4.5, or what
// the look itself gives when that is less.
double AidTextContrast(const QColor& face, const QColor& text);

// `face` moved towards `tint` by up to `most` (0..1), no further than keeps `text` readable on it.
QColor ReadableTint(const QColor& face, const QColor& tint, const QColor& text, double most);

// The faces of a cell in the cursor's row, column or block, of a cell holding the cursor cell's digit, and
// behind a mark equal to that digit, on a raised (`pressed` false) or a pressed cell.
QColor UnitFace(const CellLook& look, bool pressed);
QColor SameDigitFace(const CellLook& look, bool pressed);
QColor SameMarkFace(const CellLook& look, const QColor& under);

// The line that strikes out a conflicting mark: the highlight colour where it shows on `under`, else black
// or white.
QColor ConflictLine(const CellLook& look, const QColor& under);

}  // namespace sudoku
