// The main window's status bar, made on first need, with the labels that wait for it.
#include "StatusLine.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace sudoku {

StatusLine::StatusLine(QMainWindow& window) : QObject(&window), window_(window) {
  // Of finds the line again by this name, so both literals must match; otherwise each call would
  // make a new line.
  setObjectName(QStringLiteral("StatusLine"));
}

StatusLine& StatusLine::Of(QMainWindow& window) {
  auto* found = window.findChild<StatusLine*>(QStringLiteral("StatusLine"), Qt::FindDirectChildrenOnly);
  return found ? *found : *new StatusLine(window);
}

void StatusLine::Add(QLabel* label, int stretch, bool permanent) {
  label->hide();
  const Item item{label, stretch, permanent};
  if (bar_)
    Place(item);
  else
    waiting_.push_back(item);
}

QStatusBar& StatusLine::Bar() {
  if (bar_) return *bar_;
  // The first call makes the bar. bar_ must be set before the loop below, because Place adds the
  // labels through it.
  bar_ = window_.statusBar();
  bar_->setObjectName(QStringLiteral("GradeBar"));
  bar_->setSizeGripEnabled(false);
  bar_->hide();
  for (const Item& item : waiting_)
    Place(item);
  waiting_.clear();
  return *bar_;
}

void StatusLine::Place(const Item& item) {
  if (item.permanent)
    bar_->addPermanentWidget(item.label, item.stretch);
  else
    bar_->addWidget(item.label, item.stretch);
  // A label shown while it waited is hidden again here, so its owner must show it after Bar(), not
  // before.
  item.label->hide();
}

}  // namespace sudoku
