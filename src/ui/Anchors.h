// Keeps child widgets at fixed distances from chosen edges of their parent, as the windows' layouts need.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace sudoku {

enum AnchorEdge { kAnchorLeft = 1, kAnchorTop = 2, kAnchorRight = 4, kAnchorBottom = 8 };

// Call Set once the parent and the child have their designed geometry; call Apply from the parent's
// resize handling. An edge that is anchored keeps its distance to the same edge of the parent; a child
// anchored left and right (or top and bottom) stretches; one anchored to neither side keeps its place.
// The children of a window follow its outer size, as the windows' sizes are meant: the frame the window
// manager adds after the first showing then takes no room from them.
class Anchors {
 public:
  void Set(QWidget* child, int edges);
  // For a child made after its parent may have been resized: the child has its designed geometry, which
  // is meant for the parent at `designedParentSize`; Apply then moves it to where the parent's size puts it.
  void Set(QWidget* child, int edges, QSize designedParentSize);
  void Apply() const;

 private:
  struct Entry {
    QWidget* child;
    int edges;
    QRect start;       // the child's geometry when anchored
    QSize parentSize;  // the parent's size then
  };
  std::vector<Entry> entries_;
};

}  // namespace sudoku
