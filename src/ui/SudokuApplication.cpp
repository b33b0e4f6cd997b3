// The application with the error box for errors that escape an event handler.
#include "SudokuApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <exception>

#include "ContrastStyle.h"
#include "ErrorBox.h"
#include "ProgramIdentity.h"

namespace sudoku {

SudokuApplication::SudokuApplication(int& argc, char** argv) : QApplication(argc, argv) {
  ApplyProgramNames();
  // The skins' line colours come through this style; installed before any window, a skin shown at start
  // restyles no window.
  ContrastStyle::Installed();
  // Qt's own words (the Yes and No of a question, OK, Cancel) speak the desktop's language, as the
  // system's message boxes do; without a translation for it they stay English.
  if (qtTexts_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qtTexts_);
}

bool SudokuApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(activeWindow(), QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorBox(activeWindow(), QStringLiteral("Unknown error"));
  }
  return false;
}

}  // namespace sudoku
