// A hint's mark on a cell, painted over its text: a tint on the units it names, corner brackets on its
// pattern's cells, and rings around the pencil marks it is about. The brackets and rings are shapes, so the
// hint reads without telling colours apart; each is edged in black or white against the highlight colour.
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "MyButton.h"

namespace sudoku {

namespace {

constexpr int kBracketWidth = 3;

QColor EdgeFor(const QColor& highlight) {
  return qGray(highlight.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// Four L-shaped brackets in the corners, a third of the side long, drawn edge first and highlight on top.
void PaintBrackets(QPainter& painter, const QRect& area, const QColor& highlight) {
  const QRect box = area.adjusted(2, 2, -2, -2);
  const int arm = std::max(6, std::min(box.width(), box.height()) / 3);
  const auto corners = [&](int width, int grow, const QColor& colour) {
    const QRect r = box.adjusted(-grow, -grow, grow, grow);
    const int w = width + 2 * grow;
    const int a = arm + 2 * grow;
    painter.fillRect(r.left(), r.top(), a, w, colour);
    painter.fillRect(r.left(), r.top(), w, a, colour);
    painter.fillRect(r.right() - a + 1, r.top(), a, w, colour);
    painter.fillRect(r.right() - w + 1, r.top(), w, a, colour);
    painter.fillRect(r.left(), r.bottom() - w + 1, a, w, colour);
    painter.fillRect(r.left(), r.bottom() - a + 1, w, a, colour);
    painter.fillRect(r.right() - a + 1, r.bottom() - w + 1, a, w, colour);
    painter.fillRect(r.right() - w + 1, r.bottom() - a + 1, w, a, colour);
  };
  corners(kBracketWidth, 1, EdgeFor(highlight));
  corners(kBracketWidth, 0, highlight);
}

}  // namespace

void TMyButton::PaintHint(QPainter& painter, const QRect& area) const {
  const HintEmphasis& hint = emphasis_.Hint;
  if (hint.Unit) {
    QColor tint = look_.Highlight;
    tint.setAlpha(80);
    painter.fillRect(area.adjusted(1, 1, -1, -1), tint);
  }
  if (hint.Marks != kNoDigits && !cell_.Solved) PaintHintMarks(painter, area);
  if (hint.Cell) PaintBrackets(painter, area, look_.Highlight);
}

// The marks lie as the text draws them: three centred lines, each digit at its place in "1 2 3".
void TMyButton::PaintHintMarks(QPainter& painter, const QRect& area) const {
  const QStringList lines = text().split(QLatin1Char('\n'));
  if (lines.size() != 3) return;
  const QFontMetrics metrics(font());
  const int lineHeight = metrics.lineSpacing();
  const int top = area.top() + (area.height() - 3 * lineHeight) / 2;
  const int radius = std::max(metrics.horizontalAdvance(QLatin1Char('8')), metrics.ascent()) / 2 + 2;
  for (int digit = 1; digit <= 9; ++digit) {
    if (!HasDigit(emphasis_.Hint.Marks, digit) || !HasDigit(cell_.Marks, digit)) continue;
    const QString& line = lines[(digit - 1) / 3];
    const int place = (digit - 1) % 3 * 2;
    // A centred line's trailing blanks take no room.
    QString shown = line;
    while (shown.endsWith(QLatin1Char(' ')))
      shown.chop(1);
    const int left = area.left() + (area.width() - metrics.horizontalAdvance(shown)) / 2;
    const int x =
        left + metrics.horizontalAdvance(line.left(place)) + metrics.horizontalAdvance(line.at(place)) / 2;
    const int y = top + (digit - 1) / 3 * lineHeight + lineHeight / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(EdgeFor(look_.Highlight), 4));
    painter.drawEllipse(QPoint(x, y), radius, radius);
    painter.setPen(QPen(look_.Highlight, 2));
    painter.drawEllipse(QPoint(x, y), radius, radius);
  }
}

}  // namespace sudoku
