// Outer window sizes that stay right once the window manager adds its frame.
#include "OuterSizer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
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

void OuterSizer::KeepOnScreen(int minimumWidth, int minimumHeight) {
  const QRect outer = window_->frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(outer.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const Rect fitted =
      FitToScreen({outer.x(), outer.y(), outer.width(), outer.height()},
                  {area.x(), area.y(), area.width(), area.height()}, minimumWidth, minimumHeight);
  if (fitted.Width != outer.width() || fitted.Height != outer.height()) Set(fitted.Width, fitted.Height);
  window_->move(fitted.Left, fitted.Top);
}

QPoint OuterSizer::Place() const {
  return !window_->isVisible() && leftAt_ ? *leftAt_ : window_->frameGeometry().topLeft();
}

bool OuterSizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && keepPlace_ && !event->spontaneous()) {
    // The frame is still where the player left it when the hide event comes; the show event comes before
    // the window is mapped again, so a move then places it.
    if (event->type() == QEvent::Hide) leftAt_ = window_->frameGeometry().topLeft();
    if (event->type() == QEvent::Show && leftAt_) {
      window_->move(*leftAt_);
      leftAt_.reset();
    }
    // Some window managers put the client area, not the frame, where a new window was placed.
    if (event->type() == QEvent::Show && window_->frameGeometry() == window_->geometry())
      placeOnceFramed_ = window_->pos();
  }
  if (watched == window_) {
    // The native window exists from the first showing on; its own events tell when the frame is known.
    // It is not made any earlier: a window placed before it has a frame would be placed by its client area.
    if (event->type() == QEvent::Show && !watchingNativeWindow_ && window_->windowHandle()) {
      window_->windowHandle()->installEventFilter(this);
      watchingNativeWindow_ = true;
    }
  } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && placeOnceFramed_ &&
             !static_cast<QWindow*>(watched)->frameMargins().isNull()) {
    const QPoint place = *placeOnceFramed_;
    placeOnceFramed_.reset();
    if (window_->frameGeometry().topLeft() != place) window_->move(place);
  }
  if (watched != window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
      pending_.isValid()) {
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
