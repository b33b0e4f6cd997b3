// The board's cell button.
#include "MyButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>
#include <vector>

#include "AppFonts.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

// The cells share two fonts at a time, one for solved cells and one for marks, and a layout gives each to
// dozens of cells: each font is made once. The fonts stay made for the run (a few sizes as the window is
// resized), so that none is destroyed after the application's font cache.
QFont CellQFont(const CellFont& font) {
  static auto* const made = new std::vector<std::pair<CellFont, QFont>>;
  for (const auto& [cellFont, qfont] : *made)
    if (cellFont == font) return qfont;
  QFont qfont(InstalledFamily(QString::fromStdString(font.Family)));
  qfont.setPointSize(font.PointSize);
  qfont.setBold(font.Bold);
  return made->emplace_back(font, qfont).second;
}

}  // namespace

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
  const bool pressed = CellPressed(cell_, held_);
  if (isChecked() != pressed) setChecked(pressed);
  const SpeechLanguage language = SpeechLanguageOf(Texts());
  if (shownCell_ == cell_ && shownLanguage_ == language) return;
  shownCell_ = cell_;
  shownLanguage_ = language;
  // Qt breaks lines at "\n" only; the game joins the lines of marks with CR LF.
  const QString text =
      QString::fromStdString(CellText(cell_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text != this->text()) setText(text);
  // The button's own text is the digit or three lines of marks; a screen reader gets the whole cell.
  const QString name = QString::fromStdString(CellSpokenName(cell_, language));
  if (name != accessibleName()) setAccessibleName(name);
}

void TMyButton::SetCursorShown(bool on) {
  if (on == cursorShown_) return;
  cursorShown_ = on;
  update();
}

void TMyButton::SetCursorActive(bool on) {
  if (on == cursorActive_) return;
  cursorActive_ = on;
  update();
}

void TMyButton::SetEmphasis(const CellEmphasis& emphasis) {
  if (emphasis == emphasis_) return;
  emphasis_ = emphasis;
  update();
}

void TMyButton::SetBlank(bool on) {
  if (on == blank_) return;
  blank_ = on;
  update();
}

void TMyButton::ShowFont(const CellFont& font) {
  if (font == font_) return;
  font_ = font;
  setFont(CellQFont(font));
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
  // A blank cell shows raised whatever it holds, so the paused board tells nothing of the game.
  const bool pressed = isChecked() && !blank_;
  const QRect area = rect();
  painter.fillRect(area, pressed ? look_.Pressed : look_.Face);
  // A light upper-left edge on a raised cell, a dark one on a pressed cell, the border around both.
  painter.setPen(pressed ? look_.Border : look_.Face.lighter(112));
  painter.drawLine(area.left() + 1, area.top() + 1, area.right() - 1, area.top() + 1);
  painter.drawLine(area.left() + 1, area.top() + 1, area.left() + 1, area.bottom() - 1);
  painter.setPen(look_.Border);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  if (blank_) return;
  PaintAids(painter, area);
  if (cursorShown_) PaintCursor(painter, area);
  painter.setPen(look_.TextColour(pressed));
  painter.setFont(font());
  painter.drawText(area, Qt::AlignCenter, text());
  PaintHint(painter, area);
}

// A 3-pixel band in the highlight colour inside the border, edged on both sides by a 1-pixel line in black
// or white, whichever stands out from the highlight. Where a look's highlight is close to the cell's own
// colour (raised or pressed) the edge lines still show, and where it is not the band does.
void TMyButton::PaintCursor(QPainter& painter, const QRect& area) const {
  constexpr int kBand = 3;
  const QColor edge = qGray(look_.Highlight.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
  const auto ring = [&painter](const QRect& outer, int width, const QColor& colour) {
    if (outer.width() <= 2 * width || outer.height() <= 2 * width) {
      painter.fillRect(outer, colour);
      return;
    }
    painter.fillRect(outer.x(), outer.y(), outer.width(), width, colour);
    painter.fillRect(outer.x(), outer.bottom() - width + 1, outer.width(), width, colour);
    painter.fillRect(outer.x(), outer.y(), width, outer.height(), colour);
    painter.fillRect(outer.right() - width + 1, outer.y(), width, outer.height(), colour);
  };
  const QRect outerEdge = area.adjusted(1, 1, -1, -1);
  if (!cursorActive_) {
    // The board has not the keys: a thin line in the highlight colour only marks where the cursor waits.
    ring(outerEdge.adjusted(1, 1, -1, -1), 1, look_.Highlight);
    return;
  }
  ring(outerEdge, 1, edge);
  ring(outerEdge.adjusted(1, 1, -1, -1), kBand, look_.Highlight);
  const int inner = 1 + kBand;
  ring(outerEdge.adjusted(inner, inner, -inner, -inner), 1, edge);
}

}  // namespace sudoku
