// The play aids' highlights on a cell, painted under its text: a tinted face for the cursor's houses and
// for the cursor's digit, a tinted box behind a mark equal to that digit, and a stroke through a mark that
// a solved digit rules out.
#include <QPainter>
#include <QStringList>

#include "AidColours.h"
#include "MyButton.h"

namespace sudoku {

void TMyButton::PaintAids(QPainter& painter, const QRect& area) const {
  const AidEmphasis& aid = emphasis_.Aid;
  if (aid == AidEmphasis{}) return;
  const bool pressed = isChecked();
  QColor face = pressed ? look_.Pressed : look_.Face;
  if (aid.SameDigit)
    face = SameDigitFace(look_, pressed);
  else if (aid.Unit)
    face = UnitFace(look_, pressed);
  const QRect inside = area.adjusted(1, 1, -1, -1);
  if (aid.SameDigit || aid.Unit) painter.fillRect(inside, face);
  if (cell_.Solved) return;
  for (int digit = 1; digit <= 9; ++digit) {
    const bool same = HasDigit(aid.SameMarks, digit);
    const bool conflict = HasDigit(aid.ConflictMarks, digit);
    if (!same && !conflict) continue;
    const QRect box = MarkBox(area, digit);
    QColor under = face;
    if (same) {
      under = SameMarkFace(look_, face);
      painter.fillRect(box, under);
    }
    if (conflict) {
      // A stroke across the mark, corner to corner, tells it apart without relying on its colour.
      painter.setPen(QPen(ConflictLine(look_, under), box.height() > 14 ? 2 : 1));
      painter.drawLine(box.bottomLeft(), box.topRight());
    }
  }
}

// The marks are three centred lines of five characters, the digits at positions 0, 2 and 4; the box is
// found the way the text is laid out, so it follows any font.
QRect TMyButton::MarkBox(const QRect& area, int digit) const {
  const QStringList lines = text().split(QLatin1Char('\n'));
  const int line = (digit - 1) / 3;
  const int position = (digit - 1) % 3 * 2;
  if (line >= lines.size() || position >= lines[line].size()) return {};
  const QFontMetrics metrics(font());
  const QRect block = metrics.boundingRect(area, Qt::AlignCenter, text());
  const QRect lineRect = metrics.boundingRect(
      QRect(area.left(), block.top() + line * metrics.lineSpacing(), area.width(), metrics.lineSpacing()),
      Qt::AlignHCenter | Qt::AlignTop, lines[line]);
  const int left = lineRect.left() + metrics.horizontalAdvance(lines[line].left(position));
  const int width = metrics.horizontalAdvance(lines[line].mid(position, 1));
  return QRect(left, lineRect.top(), width, metrics.height()).adjusted(-1, 0, 1, 0);
}

}  // namespace sudoku
