// Outer window sizes that stay right once the window manager adds its frame.
#include "OuterSizer.h"

#include <QEvent>
#include <QWindow>

namespace sudoku {

OuterSizer::OuterSizer(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("OuterSizer"));
  window_->installEventFilter(this);
}

OuterSizer* OuterSizer::Of(QWidget* window) {
  QObject* found = window->findChild<QObject*>(QStringLiteral("OuterSizer"), Qt::FindDirectChildrenOnly);
  return found ? static_cast<OuterSizer*>(found) : new OuterSizer(window);
}

void OuterSizer::Set(int width, int height) {
  const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
  window_->resize(width - frame.width(), height - frame.height());
  pending_ = frame.isNull() ? QSize(width, height) : QSize();
}

bool OuterSizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    // The native window exists from the first showing on; its own events tell when the frame is known.
    // It is not made any earlier: a window placed before it has a frame would be placed by its client area.
    if (event->type() == QEvent::Show && !watchingNativeWindow_ && window_->windowHandle()) {
      window_->windowHandle()->installEventFilter(this);
      watchingNativeWindow_ = true;
    }
  } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && pending_.isValid()) {
    const QMargins frame = static_cast<QWindow*>(watched)->frameMargins();
    if (!frame.isNull()) {
      const QSize outer = pending_;
      pending_ = QSize();
      window_->resize(outer.width() - frame.left() - frame.right(),
                      outer.height() - frame.top() - frame.bottom());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sudoku
