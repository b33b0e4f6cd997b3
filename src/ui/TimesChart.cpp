// Paints the times of won games: a line through them by date, the axes' end values, the best time marked.
// Only the palette's base and text colours are used, which every look keeps readable on each other.
#include "TimesChart.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "util/functions.h"

namespace sudoku {
namespace {

constexpr int kPointRadius = 3;
constexpr int kBestRingRadius = 6;
constexpr int kGap = 6;

QString DateText(int day) {
  return QDate(1970, 1, 1).addDays(day).toString(QStringLiteral("dd.MM.yyyy"));
}

QString SecondsText(int seconds) {
  return QString::fromStdString(TimeText(seconds));
}

}  // namespace

// The plot's rectangle in pixels and the ranges it maps: days across, seconds up.
struct TimesChart::Frame {
  QRectF Plot;
  int FirstDay = 0;
  int LastDay = 1;
  int TopSeconds = 1;

  QPointF At(const WonGame& game) const {
    const double across = double(game.Day - FirstDay) / double(LastDay - FirstDay);
    const double up = double(game.Seconds) / double(TopSeconds);
    return {Plot.left() + across * Plot.width(), Plot.bottom() - up * Plot.height()};
  }
};

TimesChart::TimesChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TimesChart"));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void TimesChart::SetTimes(std::vector<WonGame> times, int bestSeconds) {
  times_ = std::move(times);
  bestSeconds_ = bestSeconds;
  update();
}

void TimesChart::SetTexts(const QString& empty, const QString& best) {
  emptyText_ = empty;
  bestText_ = best;
  update();
}

// Days are spread over the width, one day's games sharing their place; a single day gets room either side.
TimesChart::Frame TimesChart::PlotFrame() const {
  const QFontMetrics metrics = fontMetrics();
  const int left = metrics.horizontalAdvance(SecondsText(359999)) + 2 * kGap;
  const int bottom = metrics.height() + 2 * kGap;
  Frame frame;
  frame.Plot = QRectF(left, metrics.height() + kGap, width() - left - 2 * kGap - metrics.height(),
                      height() - bottom - metrics.height() - kGap);
  const auto [earliest, latest] = std::minmax_element(
      times_.begin(), times_.end(), [](const WonGame& a, const WonGame& b) { return a.Day < b.Day; });
  frame.FirstDay = earliest->Day;
  frame.LastDay = latest->Day;
  if (frame.FirstDay == frame.LastDay) {
    --frame.FirstDay;
    ++frame.LastDay;
  }
  const int slowest = std::max_element(times_.begin(), times_.end(), [](const WonGame& a, const WonGame& b) {
                        return a.Seconds < b.Seconds;
                      })->Seconds;
  frame.TopSeconds = std::max(1, slowest + slowest / 10);
  return frame;
}

void TimesChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(QPalette::Text));
  if (times_.empty()) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
    return;
  }
  const Frame frame = PlotFrame();
  PaintAxes(painter, frame);
  PaintBest(painter, frame);
  PaintTimes(painter, frame);
}

// The axes with their end values: the first and last dates, no time and the top time.
void TimesChart::PaintAxes(QPainter& painter, const Frame& frame) const {
  const QRectF plot = frame.Plot;
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  const int lineHeight = fontMetrics().height();
  const QRectF under(plot.left(), plot.bottom() + kGap / 2, plot.width(), lineHeight);
  painter.drawText(under, Qt::AlignLeft | Qt::AlignTop, DateText(frame.FirstDay));
  painter.drawText(under, Qt::AlignRight | Qt::AlignTop, DateText(frame.LastDay));
  const QRectF beside(0, 0, plot.left() - kGap, lineHeight);
  painter.drawText(beside.translated(0, plot.top() - lineHeight / 2), Qt::AlignRight | Qt::AlignVCenter,
                   SecondsText(frame.TopSeconds));
  painter.drawText(beside.translated(0, plot.bottom() - lineHeight / 2), Qt::AlignRight | Qt::AlignVCenter,
                   SecondsText(0));
}

void TimesChart::PaintTimes(QPainter& painter, const Frame& frame) const {
  QPainterPath line;
  line.moveTo(frame.At(times_.front()));
  for (const WonGame& game : times_)
    line.lineTo(frame.At(game));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
  painter.setBrush(palette().color(QPalette::Text));
  for (const WonGame& game : times_)
    painter.drawEllipse(frame.At(game), kPointRadius, kPointRadius);
}

// A dashed line across at the best time, its value above it, and a ring around each game that made it.
void TimesChart::PaintBest(QPainter& painter, const Frame& frame) const {
  if (bestSeconds_ <= 0) return;
  const double y = frame.At({frame.FirstDay, bestSeconds_}).y();
  QPen dashed(palette().color(QPalette::Text), 1, Qt::DashLine);
  painter.setPen(dashed);
  painter.drawLine(QPointF(frame.Plot.left(), y), QPointF(frame.Plot.right(), y));
  painter.setPen(QPen(palette().color(QPalette::Text), 2));
  painter.setBrush(Qt::NoBrush);
  for (const WonGame& game : times_) {
    if (game.Seconds == bestSeconds_) painter.drawEllipse(frame.At(game), kBestRingRadius, kBestRingRadius);
  }
  painter.setPen(palette().color(QPalette::Text));
  const QRectF label(frame.Plot.left() + kGap, y - fontMetrics().height() - 1, frame.Plot.width() - kGap,
                     fontMetrics().height());
  painter.drawText(label, Qt::AlignLeft | Qt::AlignBottom,
                   bestText_ + QStringLiteral(": ") + SecondsText(bestSeconds_));
}

}  // namespace sudoku
