// Runs the designed form's events from Qt's showing, closing, state and move events.
#include "DesignedForm.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

namespace sudoku {

void DesignedForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !shown_) {
    // Set before the call, so that a show event arriving while FirstShowing runs does not start it
    // again.
    shown_ = true;
    FirstShowing();
  }
  QMainWindow::showEvent(event);
  Placed();
}

void DesignedForm::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Closing();
  }
  QMainWindow::closeEvent(event);
}

void DesignedForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    // The event carries the state before the change, isMinimized() the present one: minimised to
    // maximised runs Restored, normal to maximised runs neither.
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimized) Minimized();
    if (!isMinimized() && wasMinimized) Restored();
  }
  QMainWindow::changeEvent(event);
}

void DesignedForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  Placed();
}

bool DesignedForm::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed: the base class's answer is returned, so the central widget still
  // handles it afterwards.
  if (watched == centralWidget() && event->type() == QEvent::Resize) ClientResized();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace sudoku
