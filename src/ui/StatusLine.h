// The line under the main window's board (the grade, the hint and its counter), made when first shown.
#pragma once

#include <QObject>
#include <vector>

class QLabel;
class QMainWindow;
class QStatusBar;

namespace sudoku {

// A status bar measures its font when it is made, a cost the start-up need not pay while nothing is on
// the line. Its labels are made at once, hidden, and go into the bar, in the order they were added, when
// it is first needed; until then the window has no status bar and the line takes no room.
class StatusLine : public QObject {
 public:
  // The window's line, made on first use.
  static StatusLine& Of(QMainWindow& window);

  // `label` is hidden; its owner shows it after asking for the bar. A permanent label stands at the end.
  void Add(QLabel* label, int stretch, bool permanent = false);
  // The bar with every label added, made (hidden) on first call.
  QStatusBar& Bar();
  // The bar, or null while nothing has asked for it.
  QStatusBar* Made() const { return bar_; }
  // The window, which holds the labels until the bar takes them.
  QMainWindow& Window() const { return window_; }

 private:
  explicit StatusLine(QMainWindow& window);

  struct Item {
    QLabel* label;
    int stretch;
    bool permanent;
  };
  void Place(const Item& item);

  QMainWindow& window_;
  QStatusBar* bar_ = nullptr;
  std::vector<Item> waiting_;
};

}  // namespace sudoku
