// The board's cell button.
#include "MyButton.h"

#include <QMouseEvent>

namespace sudoku {

TMyButton::TMyButton(const GameCell& cell, int index, QWidget* parent)
    : QToolButton(parent), cell_(cell), index_(index) {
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

}  // namespace sudoku
