// Painting of the About picture.
#include "AboutPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace sudoku {
namespace {

// A filled grid that obeys the rules: each row is the one above shifted by three, and by one more
// at every block border.
int PatternDigit(int row, int column) {
  return (row * 3 + row / 3 + column) % 9 + 1;
}

// Which cells show their digit: a fixed scattering, symmetric about the centre like a printed puzzle.
bool Shown(int row, int column) {
  static constexpr const char* kMask[9] = {
      "x..x...x.", ".x...x..x", "..x.x.x..", "x...x...x", ".x.x.x.x.",
      "x...x...x", "..x.x.x..", "x..x...x.", ".x...x..x",
  };
  return kMask[row][column] == 'x';
}

void PaintBackground(QPainter& painter, int side) {
  QLinearGradient gradient(0, 0, side, side);
  gradient.setColorAt(0.0, QColor(0xE8, 0xF0, 0xFF));
  gradient.setColorAt(1.0, QColor(0xB8, 0xCC, 0xF0));
  painter.fillRect(0, 0, side, side, gradient);
}

void PaintLines(QPainter& painter, qreal left, qreal cell) {
  for (int k = 0; k <= 9; ++k) {
    const bool blockBorder = k % 3 == 0;
    painter.setPen(
        QPen(blockBorder ? QColor(0x20, 0x30, 0x60) : QColor(0x90, 0xA0, 0xC0), blockBorder ? 2.0 : 1.0));
    const qreal at = left + k * cell;
    painter.drawLine(QPointF(at, left), QPointF(at, left + 9 * cell));
    painter.drawLine(QPointF(left, at), QPointF(left + 9 * cell, at));
  }
}

void PaintDigits(QPainter& painter, qreal left, qreal cell) {
  QFont font("DejaVu Sans");
  font.setPixelSize(std::max(1, static_cast<int>(cell * 0.7)));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x10, 0x20, 0x70));
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      if (!Shown(row, column)) continue;
      const QRectF box(left + column * cell, left + row * cell, cell, cell);
      painter.drawText(box, Qt::AlignCenter, QString::number(PatternDigit(row, column)));
    }
  }
}

}  // namespace

QPixmap DrawAboutPicture(int side) {
  QPixmap picture(side, side);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintBackground(painter, side);
  const qreal margin = side * 0.06;
  const qreal cell = (side - 2 * margin) / 9.0;
  painter.fillRect(QRectF(margin, margin, 9 * cell, 9 * cell), Qt::white);
  PaintDigits(painter, margin, cell);
  PaintLines(painter, margin, cell);
  return picture;
}

}  // namespace sudoku
