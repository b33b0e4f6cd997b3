// Edge anchoring of child widgets.
#include "Anchors.h"

namespace sudoku {
namespace {

// One axis: start position and length, the parent's growth along it, and which sides are anchored.
std::pair<int, int> AnchoredSpan(int start, int length, int growth, bool nearSide, bool farSide) {
  // For start 10, length 50 and growth 30, both sides give {10, 80}, the far side alone {40, 50},
  // and the near side or neither {10, 50}.
  if (nearSide && farSide) return {start, length + growth};
  if (farSide) return {start + growth, length};
  return {start, length};
}

QSize SizeOf(const QWidget* parent) {
  return parent->isWindow() ? parent->frameGeometry().size() : parent->size();
}

}  // namespace

// The pointer is kept and followed in Apply, so the child must outlive its use there.
void Anchors::Set(QWidget* child, int edges) {
  QWidget* parent = child->parentWidget();
  entries_.push_back({child, edges, child->geometry(), parent ? SizeOf(parent) : QSize()});
}

void Anchors::Set(QWidget* child, int edges, QSize designedParentSize) {
  entries_.push_back({child, edges, child->geometry(), designedParentSize});
}

void Anchors::Apply() const {
  for (const Entry& entry : entries_) {
    QWidget* parent = entry.child->parentWidget();
    if (!parent) continue;
    // Growth is counted from the stored size, not from the last call, so repeated calls do not add
    // up. A parent smaller than at the start gives negative growth, which moves or shrinks the
    // child.
    const QSize growth = SizeOf(parent) - entry.parentSize;
    auto [left, width] = AnchoredSpan(entry.start.left(), entry.start.width(), growth.width(),
                                      entry.edges & kAnchorLeft, entry.edges & kAnchorRight);
    auto [top, height] = AnchoredSpan(entry.start.top(), entry.start.height(), growth.height(),
                                      entry.edges & kAnchorTop, entry.edges & kAnchorBottom);
    entry.child->setGeometry(left, top, width, height);
  }
}

}  // namespace sudoku
