// Wires the statistics: the menu item, the counting of game ends, and the window made at its first opening.
#include "StatisticsCommands.h"

#include <exception>

#include <QAction>
#include <QDate>
#include <QMenu>

#include "DisplayText.h"
#include "ErrorBox.h"
#include "RememberBoxes.h"
#include "SettingsU.h"
#include "StatisticsWindow.h"
#include "WindowList.h"
#include "storage/StatsSection.h"

namespace sudoku {
namespace {

int Today() {
  return static_cast<int>(QDate::currentDate().toJulianDay() - QDate(1970, 1, 1).toJulianDay());
}

}  // namespace

StatisticsCommands::StatisticsCommands(IniFile& store, WindowList& windows, QMenu& menu, QWidget* mainWindow)
    : QObject(mainWindow),
      store_(store),
      windows_(windows),
      mainWindow_(mainWindow),
      recorder_(store, Today) {
  StatisticsMI = menu.addAction(QString());
  StatisticsMI->setObjectName(QStringLiteral("StatisticsMI"));
  connect(StatisticsMI, &QAction::triggered, this, &StatisticsCommands::StatisticsMIClick);
  CountGamesMI = menu.addAction(QString());
  CountGamesMI->setObjectName(QStringLiteral("CountGamesMI"));
  CountGamesMI->setCheckable(true);
  CountGamesMI->setChecked(StatisticsCounting(store));
  connect(CountGamesMI, &QAction::triggered, this, &StatisticsCommands::CountGamesMIClick);
  recorder_.SetErrorReporter(
      [this](const std::string& message) { ShowErrorBox(mainWindow_, QString::fromUtf8(message)); });
}

void StatisticsCommands::ApplyTexts(const InterfaceStrings& texts) {
  StatisticsMI->setText(CaptionText(texts.StrStatistics));
  CountGamesMI->setText(CaptionText(texts.StrCountGames));
}

// The choice is written at once, as a record is; a refused write leaves the item as the file holds it.
void StatisticsCommands::CountGamesMIClick(bool on) {
  try {
    IniFile::Batch batch(store_);
    WriteStatisticsCounting(batch, on);
    batch.Commit();
  } catch (const std::exception& error) {
    ShowErrorBox(mainWindow_, QString::fromUtf8(error.what()));
  }
  CountGamesMI->setChecked(StatisticsCounting(store_));
}

// The window takes the look, the texts and, as the remember boxes ask, the size and place the other
// windows got at the first showing.
StatisticsWindow& StatisticsCommands::MakeWindow() {
  if (window_) return *window_;
  window_ = new StatisticsWindow(store_, mainWindow_);
  windows_.Add(window_);
  RememberedWindows only;
  only.Statistics = window_;
  if (const auto* settings = mainWindow_->findChild<TSettingsF*>())
    RestoreRememberedWindows(store_, *settings, only);
  return *window_;
}

void StatisticsCommands::StatisticsMIClick() {
  MakeWindow().exec();
}

}  // namespace sudoku
