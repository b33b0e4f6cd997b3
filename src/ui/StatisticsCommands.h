// The statistics command of the play menu: counts every game's end into the settings file and opens the
// statistics window, which it makes at its first opening so that start-up does not pay for it.
#pragma once

#include <QObject>

#include "game/StatisticsRecorder.h"
#include "texts/Languages.h"

class QAction;
class QMenu;
class QWidget;

namespace sudoku {

class StatisticsWindow;
class WindowList;

class StatisticsCommands : public QObject {
  Q_OBJECT
 public:
  // Adds StatisticsMI to `menu`; the window joins `windows` when made. `mainWindow` is the window's parent
  // and owns this object.
  StatisticsCommands(IniFile& store, WindowList& windows, QMenu& menu, QWidget* mainWindow);

  QAction* StatisticsMI = nullptr;
  // Ticked while the games are counted; off in a fresh settings file, so nothing is written unasked.
  QAction* CountGamesMI = nullptr;

  // See StatisticsRecorder.
  void Listen(GameSession& session) { recorder_.Listen(session); }
  void KeepGameAtExit() { recorder_.KeepGameAtExit(); }

  void ApplyTexts(const InterfaceStrings& texts);
  // The window, or nullptr until it is first opened.
  // The menu item's caption; the window takes its texts from the window list.
  StatisticsWindow* Window() const { return window_; }
  // Makes the window when needed and shows it modally.
  void StatisticsMIClick();

 private:
  StatisticsWindow& MakeWindow();
  void CountGamesMIClick(bool on);

  IniFile& store_;
  WindowList& windows_;
  QWidget* mainWindow_;
  StatisticsRecorder recorder_;
  StatisticsWindow* window_ = nullptr;
};

}  // namespace sudoku
