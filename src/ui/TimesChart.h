// The chart of the statistics window: won games' times over their dates, the best time marked, painted by
// hand so that no charting library loads at start.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "game/Statistics.h"

class QPainter;

namespace sudoku {

class TimesChart : public QWidget {
  Q_OBJECT
 public:
  explicit TimesChart(QWidget* parent = nullptr);

  // The times to draw, oldest first, and the best time to mark (0: none).
  void SetTimes(std::vector<WonGame> times, int bestSeconds);
  // What the chart says when there is no time to draw, and the best line's label.
  void SetTexts(const QString& empty, const QString& best);
  std::size_t PointCount() const { return times_.size(); }

  QSize sizeHint() const override { return {480, 200}; }
  QSize minimumSizeHint() const override { return {240, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Frame;
  Frame PlotFrame() const;
  void PaintAxes(QPainter& painter, const Frame& frame) const;
  void PaintTimes(QPainter& painter, const Frame& frame) const;
  void PaintBest(QPainter& painter, const Frame& frame) const;

  std::vector<WonGame> times_;
  int bestSeconds_ = 0;
  QString emptyText_;
  QString bestText_;
};

}  // namespace sudoku
