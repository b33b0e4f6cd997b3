// The main window's top row on the right: controls that keep their designed places while their texts fit.
#pragma once

#include <QWidget>
#include <vector>

namespace sudoku {

// Controls that follow the right edge, in the row from right to left, each with its designed width. A
// control takes the width of its text (never less than designed) and keeps its designed left edge while
// it then ends before the control to its right; a longer text moves it, and every control further left,
// to the left. With texts that fit, every control stays exactly where it was designed.
class TopRowFit {
 public:
  struct Control {
    QWidget* Widget;
    int DesignedWidth;
  };

  // `end` is the fixed control at the row's right end; call once the row has its designed places.
  void Set(QWidget* end, std::vector<Control> controls);
  // Lays the controls out from their texts; after the parent's anchors have placed them.
  void Apply() const;
  // From the leftmost control's left edge to the parent's right edge; 0 before Set.
  int Span() const;

 private:
  struct Placed {
    Control control;
    int fromRight;  // the designed left edge's distance from the parent's right edge
  };
  QWidget* end_ = nullptr;
  std::vector<Placed> controls_;
};

}  // namespace sudoku
