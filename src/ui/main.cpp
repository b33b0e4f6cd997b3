// Starts the game: the application, the fonts, the windows in their order, then the event loop.
#include "AboutU.h"
#include "AppFonts.h"
#include "QtPlayerDialogs.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "Shell.h"
#include "SudokuApplication.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"

int main(int argc, char** argv) {
  using namespace sudoku;
  // Whole device pixels keep the board's pixel arithmetic exact below 192 dpi.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  SudokuApplication app(argc, argv);
  InstallFontSubstitutions();

  // The one settings store of the run, over settings.ini in the directory current at start.
  IniFile store = OpenSettingsIni();
  TForm1 form(store);
  TSetValueF chooser(&form);
  TSettingsF settings(*form.Skins, form, &form);
  DesktopShell shell;
  TAboutF about(shell, &form);
  TRecordsListF records(store, &form);

  QtPlayerDialogs dialogs(&form, chooser, records);
  form.AttachWindows(&chooser, &about, &records);
  form.AttachSettings(&settings);
  form.SetPlayerDialogs(&dialogs);
  form.show();
  return app.exec();
}
