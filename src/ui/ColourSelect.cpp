// The colour picker button and the conversion between QColor and the stored colour values.
#include "ColourSelect.h"

#include <QColorDialog>
#include <QPixmap>

#include "util/Colour.h"

namespace sudoku {
namespace {

std::optional<QColor> AskWithQtDialog(const QColor& initial, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(initial, parent);
  // Qt returns an invalid colour when the dialog is cancelled; it becomes an empty optional here,
  // so that Choose can tell a cancel from a chosen black.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

}  // namespace

QColor ColourOfValue(int value) {
  const Rgb colour = ColourFromValue(value);
  return QColor(colour.Red, colour.Green, colour.Blue);
}

int ValueOfColour(const QColor& colour) {
  // Alpha is dropped: only red, green and blue go into the stored value.
  return ValueFromColour({static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                          static_cast<std::uint8_t>(colour.blue())});
}

ColourSelect::ColourSelect(QWidget* parent) : QToolButton(parent), dialog_(AskWithQtDialog) {
  setIconSize(QSize(15, 13));
  // The swatch is made at iconSize(), so the icon size has to be set before this first drawing.
  ShowColour();
  connect(this, &QToolButton::clicked, this, &ColourSelect::Choose);
}

void ColourSelect::SetColorValue(const QColor& colour) {
  colour_ = colour;
  ShowColour();
}

void ColourSelect::Choose() {
  const std::optional<QColor> chosen = dialog_(colour_, window());
  if (!chosen) return;
  // The colour is stored before Changed goes out, so a slot that calls ColorValue() reads the new
  // choice.
  SetColorValue(*chosen);
  emit Changed();
}

void ColourSelect::ShowColour() {
  QPixmap swatch(iconSize());
  swatch.fill(colour_);
  setIcon(QIcon(swatch));
}

}  // namespace sudoku
