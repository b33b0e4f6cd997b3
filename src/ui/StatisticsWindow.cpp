// The statistics window: its controls, the table and chart filled from the file, and the reset.
#include "StatisticsWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "AppFonts.h"
#include "DisplayText.h"
#include "ErrorBox.h"
#include "OuterSizer.h"
#include "QtPlayerDialogs.h"
#include "TimesChart.h"
#include "storage/StatsSection.h"
#include "util/functions.h"

namespace sudoku {
namespace {

// Shows the saved play statistics as a table with one row per difficulty, plus a chart of one
// difficulty's times. Each showing reads the file into `figures_`, and the table and chart are
// both drawn from that copy, so switching mode or difficulty never reads the file again. The mode
// box refills both views, the difficulty box the chart alone, and picking a table row works
// through the difficulty box. A reset goes to the file first and then through the same reading as
// a showing. Controls are made without captions, which ApplyTexts supplies.
constexpr int kOuterWidth = 720;
constexpr int kOuterHeight = 560;
// The table's columns after the difficulty, in the order of their headers.
constexpr int kColumns = 10;
// Indexes count from 0 with the difficulty in column 0, so these two are the last of the ten; they
// must move along with RowTexts and the header labels.
constexpr int kStreakColumn = 8;
constexpr int kBestStreakColumn = 9;

// Zero seconds means there is no time to show, so it gives a dash.
QString TimeCell(int seconds) {
  return seconds > 0 ? QString::fromStdString(TimeText(seconds)) : QStringLiteral("-");
}

// The order must match the header labels in ApplyTexts, and the list must hold kColumns texts,
// since FillTable fetches each by position.
QStringList RowTexts(int difficulty, const ModeStats& s) {
  return {QString::number(difficulty),  QString::number(s.Started),   QString::number(s.Won),
          QString::number(s.Lost),      QString::number(s.Abandoned), QString::number(s.Hints),
          TimeCell(s.BestSeconds),      TimeCell(s.MeanSeconds()),    QString::number(s.Streak),
          QString::number(s.BestStreak)};
}

bool AskInBox(QWidget* parent, const QString& question) {
  YesNoBox box(QString(), question, parent);
  // Enter on the open question answers No, so only a deliberate Yes clears the figures.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

StatisticsWindow::StatisticsWindow(IniFile& store, QWidget* parent)
    : QDialog(parent),
      store_(store),
      askReset_([this](const QString& question) { return AskInBox(this, question); }) {
  setObjectName(QStringLiteral("StatisticsWindow"));
  // Set before the controls are made: they inherit this font, and the table's row height is
  // measured from it.
  setFont(DialogFont());
  auto* sizer = new OuterSizer(this);
  sizer->Set(kOuterWidth, kOuterHeight);
  sizer->KeepPlaceWhenHidden();
  MakeControls();
}

void StatisticsWindow::MakeControls() {
  ModeCB = new QComboBox(this);
  ModeCB->setObjectName(QStringLiteral("ModeCB"));
  // Two blank entries hold the places ApplyTexts fills later: index 0 is normal, index 1 training,
  // as Training() reads them.
  ModeCB->addItems({QString(), QString()});
  FiguresTable = new QTableWidget(kStatsDifficulties, kColumns, this);
  FiguresTable->setObjectName(QStringLiteral("FiguresTable"));
  FiguresTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FiguresTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FiguresTable->setSelectionMode(QAbstractItemView::SingleSelection);
  FiguresTable->verticalHeader()->hide();
  FiguresTable->verticalHeader()->setDefaultSectionSize(FiguresTable->fontMetrics().height() + 6);
  FiguresTable->horizontalHeader()->setStretchLastSection(true);
  ChartL = new QLabel(this);
  ChartL->setObjectName(QStringLiteral("ChartL"));
  ChartDifficultyCB = new QComboBox(this);
  ChartDifficultyCB->setObjectName(QStringLiteral("ChartDifficultyCB"));
  // Entry index plus 1 is the difficulty, the same relation as the table's rows.
  for (int difficulty = 1; difficulty <= kStatsDifficulties; ++difficulty)
    ChartDifficultyCB->addItem(QString::number(difficulty));
  ChartL->setBuddy(ChartDifficultyCB);
  Chart = new TimesChart(this);
  ResetB = new QPushButton(this);
  ResetB->setObjectName(QStringLiteral("ResetB"));
  // Otherwise a focused reset button would take Enter; now Enter goes to the default button,
  // Close.
  ResetB->setAutoDefault(false);
  CloseB = new QPushButton(this);
  CloseB->setObjectName(QStringLiteral("CloseB"));
  CloseB->setDefault(true);

  auto* chartRow = new QHBoxLayout;
  chartRow->addWidget(ChartL);
  chartRow->addWidget(ChartDifficultyCB);
  chartRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ResetB);
  buttons->addStretch();
  buttons->addWidget(CloseB);
  auto* column = new QVBoxLayout(this);
  column->addWidget(ModeCB, 0, Qt::AlignLeft);
  column->addWidget(FiguresTable);
  column->addLayout(chartRow);
  column->addWidget(Chart, 1);
  column->addLayout(buttons);

  // Connected only after the boxes have their entries: adding the first entry changes the current
  // index, which would start a fill before the figures are read.
  connect(ModeCB, &QComboBox::currentIndexChanged, this, [this] {
    FillTable();
    FillChart();
  });
  connect(ChartDifficultyCB, &QComboBox::currentIndexChanged, this, [this] { FillChart(); });
  // Choosing a row in the table charts that difficulty.
  connect(FiguresTable, &QTableWidget::currentCellChanged, this, [this](int row) {
    // Row 0 selects difficulty 1. A row of -1 means no current cell and is skipped, since it would
    // empty the box and ask the figures for difficulty 0.
    if (row >= 0) ChartDifficultyCB->setCurrentIndex(row);
  });
  connect(ResetB, &QPushButton::clicked, this, &StatisticsWindow::ResetBClick);
  connect(CloseB, &QPushButton::clicked, this, &QDialog::accept);
}

void StatisticsWindow::ApplyTexts(const InterfaceStrings& t) {
  setWindowTitle(PlainText(t.StrStatistics));
  // Renaming an entry in place keeps the current index, so a change of language leaves the
  // player's chosen mode alone.
  ModeCB->setItemText(0, PlainText(t.StrStatsNormal));
  ModeCB->setItemText(1, PlainText(t.StrStatsTraining));
  FiguresTable->setHorizontalHeaderLabels({PlainText(t.StrDifficulty), PlainText(t.StrStatsPlayed),
                                           PlainText(t.StrStatsWon), PlainText(t.StrStatsLost),
                                           PlainText(t.StrStatsAbandoned), PlainText(t.StrStatsHints),
                                           PlainText(t.StrStatsBest), PlainText(t.StrStatsMean),
                                           PlainText(t.StrStatsStreak), PlainText(t.StrStatsBestStreak)});
  SetPlainLabelText(ChartL, PlainText(t.StrStatsChart) + QLatin1Char(':'));
  Chart->SetTexts(PlainText(t.StrStatsNoWins), PlainText(t.StrStatsBest));
  ResetB->setText(CaptionText(t.StrStatsReset));
  CloseB->setText(CaptionText(t.StrClose));
}

bool StatisticsWindow::Training() const {
  return ModeCB->currentIndex() == 1;
}

void StatisticsWindow::FormShow() {
  figures_ = ReadStatistics(store_);
  FillTable();
  FillChart();
}

// The columns take their contents' width once the table is filled: sizing them at every item would cost
// a hundred measurements of the whole table.
void StatisticsWindow::FillTable() {
  FiguresTable->setUpdatesEnabled(false);
  for (int row = 0; row < kStatsDifficulties; ++row) {
    const QStringList texts = RowTexts(row + 1, figures_.Of(row + 1, Training()));
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(texts.at(column));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the item and deletes the one it replaces, so refilling leaks nothing.
      FiguresTable->setItem(row, column, item);
    }
  }
  // Streaks are counted for normal games only.
  FiguresTable->setColumnHidden(kStreakColumn, Training());
  FiguresTable->setColumnHidden(kBestStreakColumn, Training());
  FiguresTable->resizeColumnsToContents();
  FiguresTable->setUpdatesEnabled(true);
  // Every difficulty shows without scrolling.
  FiguresTable->setFixedHeight(FiguresTable->horizontalHeader()->sizeHint().height() +
                               kStatsDifficulties * FiguresTable->verticalHeader()->defaultSectionSize() +
                               2 * FiguresTable->frameWidth());
}

void StatisticsWindow::FillChart() {
  const ModeStats& stats = figures_.Of(ChartDifficultyCB->currentIndex() + 1, Training());
  Chart->SetTimes(stats.Times, stats.BestSeconds);
}

void StatisticsWindow::ResetBClick() {
  if (!askReset_(PlainText(Texts().StrStatsAskReset))) return;
  try {
    ResetStatistics(store_);
  } catch (const std::exception& error) {
    ShowErrorBox(this, QString::fromUtf8(error.what()));
  }
  // Runs after a failed reset too, so the window shows what the file really holds.
  FormShow();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  // Spontaneous events come from the window system, such as restoring a minimized window; only a
  // showing by the program reads the file again.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

}  // namespace sudoku
