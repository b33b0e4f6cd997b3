// Slider grooves, tick marks and check-box frames in a colour of the skin's choosing.
#include "ContrastStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "DeferredIcon.h"

namespace sudoku {
namespace {

// The base style draws these outlines at the window colour darkened by this factor (in percent).
constexpr int kOutlineDarkening = 140;

}  // namespace

// The application's style object itself becomes the base (this style takes it over, so the application
// does not delete it when this one replaces it): a second style made by name would load the style plugins
// again for the same drawing.
ContrastStyle::ContrastStyle() : QProxyStyle(QApplication::style()) {
  setObjectName(QStringLiteral("ContrastStyle"));
}

ContrastStyle& ContrastStyle::Installed() {
  if (auto* style = qobject_cast<ContrastStyle*>(QApplication::style())) return *style;
  auto* style = new ContrastStyle;
  QApplication::setStyle(style);
  return *style;
}

void ContrastStyle::SetLines(std::optional<QColor> colour) {
  if (colour == lines_) return;
  lines_ = colour;
  for (QWidget* widget : QApplication::allWidgets())
    widget->update();
}

QPalette ContrastStyle::LinesPalette(const QPalette& palette) const {
  QPalette lines = palette;
  // The inverse of the base style's darkening, as far as a colour's value reaches.
  const QColor wanted = lines_->toHsv();
  const int value = std::min(255, wanted.value() * kOutlineDarkening / 100);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    lines.setColor(group, QPalette::Window, QColor::fromHsv(wanted.hsvHue(), wanted.hsvSaturation(), value));
  return lines;
}

void ContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (!lines_ || control != CC_Slider || !slider) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionSlider body = *slider;
  body.palette = LinesPalette(slider->palette);
  body.subControls &= ~SC_SliderTickmarks;
  QProxyStyle::drawComplexControl(control, &body, painter, widget);
  if (slider->subControls & SC_SliderTickmarks) {
    // The common style draws the tick marks alone, in the window text colour.
    QStyleOptionSlider ticks = *slider;
    ticks.subControls = SC_SliderTickmarks;
    ticks.palette.setColor(QPalette::WindowText, *lines_);
    QCommonStyle::drawComplexControl(control, &ticks, painter, widget);
  }
}

// Every menu bar asks for its overflow button's icon when it is made, and reading its pictures was most of
// the cost of the main window's menu bar; the button shows only when the menus do not fit.
QIcon ContrastStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton || option)
    return QProxyStyle::standardIcon(icon, option, widget);
  QStyleOption now;  // what the base style reads from the missing option: the layout direction of now
  now.direction = QGuiApplication::layoutDirection();
  return DeferredIcon([base = QPointer<QStyle>(baseStyle()), now] {
    return base ? base->standardIcon(SP_ToolBarHorizontalExtensionButton, &now) : QIcon();
  });
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (!lines_ || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A copy of the option's own type, on the stack: style options have no virtual destructor, so one
  // must never be deleted through its base.
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
    QStyleOptionButton framed = *button;
    framed.palette = LinesPalette(option->palette);
    QProxyStyle::drawPrimitive(element, &framed, painter, widget);
    return;
  }
  QStyleOption framed = *option;
  framed.palette = LinesPalette(option->palette);
  QProxyStyle::drawPrimitive(element, &framed, painter, widget);
}

}  // namespace sudoku
