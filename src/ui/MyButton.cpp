// The board's cell button.
#include "MyButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace sudoku {

TMyButton::TMyButton(const GameCell& cell, int index, const CellLook& look, QWidget* parent)
    : QToolButton(parent), cell_(cell), index_(index), look_(look) {
  setObjectName(QStringLiteral("Cell%1").arg(index));
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  resize(40, 40);
  ShowFont({"Times New Roman", 20, true});
  ShowCell();
}

void TMyButton::ShowCell() {
  // Qt breaks lines at "\n" only; the game joins the lines of marks with CR LF.
  const QString text =
      QString::fromStdString(cell_.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text != this->text()) setText(text);
  if (isChecked() != cell_.Pressed) setChecked(cell_.Pressed);
}

void TMyButton::ShowFont(const CellFont& font) {
  if (font == font_) return;
  font_ = font;
  QFont qfont(QString::fromStdString(font.Family));
  qfont.setPointSize(font.PointSize);
  qfont.setBold(font.Bold);
  setFont(qfont);
}

void TMyButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit MouseDown(this, event->button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other);
}

void TMyButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

void TMyButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isChecked();
  const QRect area = rect();
  painter.fillRect(area, pressed ? look_.Pressed : look_.Face);
  // A light upper-left edge on a raised cell, a dark one on a pressed cell, the border around both.
  painter.setPen(pressed ? look_.Border : look_.Face.lighter(112));
  painter.drawLine(area.left() + 1, area.top() + 1, area.right() - 1, area.top() + 1);
  painter.drawLine(area.left() + 1, area.top() + 1, area.left() + 1, area.bottom() - 1);
  painter.setPen(look_.Border);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.setPen(look_.TextColour(pressed));
  painter.setFont(font());
  painter.drawText(area, Qt::AlignCenter, text());
}

}  // namespace sudoku
