// A main window that turns Qt's window events into the designed form's events.
#pragma once

#include <QMainWindow>

namespace sudoku {

// The form's own showing runs FormShow once (a showing the window system makes up runs nothing), its first
// close runs FormClose once, a change into or out of the minimised state runs Minimized or Restored, and
// every showing and move runs Placed, as the window's frame and screen are known only then; a resize of the
// client area, once watched, runs ClientResized.
class DesignedForm : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

 protected:
  virtual void FirstShowing() = 0;
  virtual void Closing() = 0;
  virtual void Minimized() = 0;
  virtual void Restored() = 0;
  virtual void Placed() = 0;
  virtual void ClientResized() = 0;
  // From now on the central widget's resizes run ClientResized.
  void WatchClientArea() { centralWidget()->installEventFilter(this); }
  // Whether the form's own first showing has begun.
  bool Shown() const { return shown_; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace sudoku
