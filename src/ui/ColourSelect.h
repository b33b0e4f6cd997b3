// A colour picker button: shows its colour, opens the colour dialog preset to it, and reports a confirmed
// choice (also the same colour again); a cancelled dialog and a colour set from code report nothing.
#pragma once

#include <QColor>
#include <QToolButton>
#include <functional>
#include <optional>

namespace sudoku {

// The colour of a stored 0x00BBGGRR value (black for anything else), and back.
QColor ColourOfValue(int value);
int ValueOfColour(const QColor& colour);

class ColourSelect : public QToolButton {
  Q_OBJECT

 public:
  // Asks the player for a colour, starting from the given one; nothing when the player cancels.
  using ColourDialog = std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;

  explicit ColourSelect(QWidget* parent = nullptr);

  QColor ColorValue() const { return colour_; }
  // Shows the colour without reporting a change.
  void SetColorValue(const QColor& colour);
  // Replaces Qt's colour dialog, for tests.
  void SetColourDialog(ColourDialog dialog) { dialog_ = std::move(dialog); }

 signals:
  void Changed();

 private:
  void Choose();
  void ShowColour();

  QColor colour_{Qt::black};
  ColourDialog dialog_;
};

}  // namespace sudoku
