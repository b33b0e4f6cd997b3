// The application's style with the lines of sliders and check boxes in a colour that shows on the window.
#pragma once

#include <QColor>
#include <QProxyStyle>
#include <optional>

namespace sudoku {

// The base style draws slider grooves, tick marks and check-box frames a shade darker than the window,
// which all but vanishes on a dark window. While lines are set, those are drawn in the given colour
// instead: the ticks exactly, the frames (which the base style darkens by its own measure) as near to it
// as the base style's arithmetic allows. Without lines it draws exactly as the base style.
class ContrastStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over the application's current style.
  ContrastStyle();

  // The style in force, installed over the application's style on first use.
  static ContrastStyle& Installed();

  void SetLines(std::optional<QColor> colour);
  std::optional<QColor> Lines() const { return lines_; }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // The base style's icon; the one of a menu bar's overflow button (made with every menu bar, shown only
  // when the menus do not fit) has its pictures read when first drawn.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  // The option's palette with a window colour from which the base style derives the lines' colour.
  QPalette LinesPalette(const QPalette& palette) const;

  std::optional<QColor> lines_;
};

}  // namespace sudoku
