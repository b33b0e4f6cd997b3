// Makes the main window's menu bar and gives its items their captions.
#include "MainMenu.h"

#include "DisplayText.h"
#include "texts/Languages.h"

namespace sudoku {

namespace {

QAction* AddItem(QMenuBar* bar, const char* name) {
  QAction* item = bar->addAction(QString());
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

QMenu* AddMenu(QMenuBar* bar, const char* name) {
  QMenu* menu = bar->addMenu(QString());
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

MainMenuItems CreateMainMenu(QMainWindow& window) {
  MainMenuItems menu;
  menu.MainMenu1 = window.menuBar();
  menu.MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  menu.MainMenu1->setNativeMenuBar(false);
  menu.NewGameMI = AddItem(menu.MainMenu1, "NewGameMI");
  menu.SettingsMI = AddItem(menu.MainMenu1, "SettingsMI");
  menu.RecordsMI = AddItem(menu.MainMenu1, "RecordsMI");
  menu.LanguagesMI = AddMenu(menu.MainMenu1, "LanguagesMI");
  menu.AboutMI = AddItem(menu.MainMenu1, "AboutMI");
  // The commands that go beyond the designed menu live in one menu at its end, so the designed items keep
  // their places.
  menu.PlayMI = AddMenu(menu.MainMenu1, "PlayMI");
  // The built-in captions from the start: the bar measures its items once, at the window's first layout,
  // and not again for each caption the first showing gives it (the same ones, unless another language
  // is restored).
  ApplyMenuTexts(menu, RussianTexts());
  return menu;
}

void ApplyMenuTexts(const MainMenuItems& menu, const InterfaceStrings& t) {
  menu.NewGameMI->setText(CaptionText(t.StrNewGame));
  menu.SettingsMI->setText(CaptionText(t.StrSettings));
  menu.RecordsMI->setText(CaptionText(t.StrRecords));
  menu.AboutMI->setText(CaptionText(t.StrAbout));
  menu.LanguagesMI->setTitle(CaptionText(t.StrLanguage));
  menu.PlayMI->setTitle(CaptionText(t.StrPlayMenu));
}

}  // namespace sudoku
