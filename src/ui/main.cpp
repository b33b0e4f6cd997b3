// Starts the game: the application, the fonts, the settings store, the windows, then the event loop. The
// font configuration is read on a second thread meanwhile, until the windows ask for their first font.
#include "AppFonts.h"
#include "FontConfigWarmUp.h"
#include "ProgramWindows.h"
#include "SudokuApplication.h"
#include "storage/SettingsIni.h"

int main(int argc, char** argv) {
  using namespace sudoku;
  FontConfigWarmUp fontConfig;
  // Whole device pixels keep the board's pixel arithmetic exact below 192 dpi.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  SudokuApplication app(argc, argv);
  InstallFontSubstitutions();

  // The one settings store of the run, over settings.ini in the directory current at start.
  IniFile store = OpenSettingsIni();
  fontConfig.Wait();
  ProgramWindows windows(store);
  windows.Show();
  return app.exec();
}
