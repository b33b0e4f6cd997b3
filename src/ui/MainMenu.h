// The main window's menu bar: the five designed items, then one menu for the play commands.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sudoku {

struct InterfaceStrings;

// The menu bar's items under their designed names.
struct MainMenuItems {
  QMenuBar* MainMenu1 = nullptr;
  QAction* NewGameMI = nullptr;
  QAction* SettingsMI = nullptr;
  QAction* RecordsMI = nullptr;
  QMenu* LanguagesMI = nullptr;
  QAction* AboutMI = nullptr;
  // The play commands beyond the designed items: hints, aids, puzzles in and out, statistics.
  QMenu* PlayMI = nullptr;
};

// Fills the window's menu bar with the items, captions still empty.
MainMenuItems CreateMainMenu(QMainWindow& window);
// The items' captions in the interface's language.
void ApplyMenuTexts(const MainMenuItems& menu, const InterfaceStrings& texts);

}  // namespace sudoku
