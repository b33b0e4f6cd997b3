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

class SkinManager;
class StatisticsWindow;

class StatisticsCommands : public QObject {
  Q_OBJECT
 public:
  // Adds StatisticsMI to `menu`; `mainWindow` is the windows' parent and owns this object.
  StatisticsCommands(IniFile& store, SkinManager& skins, QMenu& menu, QWidget* mainWindow);

  QAction* StatisticsMI = nullptr;

  // See StatisticsRecorder.
  void Listen(GameSession& session) { recorder_.Listen(session); }
  void KeepGameAtExit() { recorder_.KeepGameAtExit(); }

  void ApplyTexts(const InterfaceStrings& texts);
  // The window, or nullptr until it is first opened.
  StatisticsWindow* Window() const { return window_; }
  // Makes the window when needed and shows it modally.
  void StatisticsMIClick();

 private:
  StatisticsWindow& MakeWindow();

  IniFile& store_;
  SkinManager& skins_;
  QWidget* mainWindow_;
  StatisticsRecorder recorder_;
  StatisticsWindow* window_ = nullptr;
};

}  // namespace sudoku
