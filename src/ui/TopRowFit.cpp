// Fits the top row's texts, keeping the designed places while they fit.
#include "TopRowFit.h"

#include <algorithm>

namespace sudoku {
namespace {

// The room left between two controls once a text has moved one of them.
constexpr int kLeastGap = 4;
// How far a text may reach into the next control before it moves: the built-in captions, drawn in the
// fonts that stand in for the designed ones, reach that far at their designed places, and the blank
// after their last glyph is all that meets the next control there.
constexpr int kReach = 4;

int RightEdgeOfParent(const QWidget* control) {
  return control->parentWidget() ? control->parentWidget()->width() : 0;
}

}  // namespace

void TopRowFit::Set(QWidget* end, std::vector<Control> controls) {
  end_ = end;
  controls_.clear();
  for (const Control& control : controls)
    controls_.push_back({control, RightEdgeOfParent(control.Widget) - control.Widget->x()});
}

void TopRowFit::Apply() const {
  if (!end_) return;
  int next = end_->x();
  for (const Placed& placed : controls_) {
    QWidget* widget = placed.control.Widget;
    const int width = std::max(placed.control.DesignedWidth, widget->sizeHint().width());
    const int designedLeft = RightEdgeOfParent(widget) - placed.fromRight;
    const int left = designedLeft + width <= next + kReach ? designedLeft : next - kLeastGap - width;
    if (widget->x() != left || widget->width() != width)
      widget->setGeometry(left, widget->y(), width, widget->height());
    // A hidden control (the error count outside training) takes no room.
    if (!widget->isHidden()) next = left;
  }
}

int TopRowFit::Span() const {
  if (controls_.empty()) return 0;
  int span = 0;
  for (const Placed& placed : controls_)
    span = std::max(span, RightEdgeOfParent(placed.control.Widget) - placed.control.Widget->x());
  return span;
}

}  // namespace sudoku
