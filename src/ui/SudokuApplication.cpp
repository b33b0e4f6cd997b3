// The application with the error box for errors that escape an event handler.
#include "SudokuApplication.h"

#include <exception>

#include "QtPlayerDialogs.h"

namespace sudoku {

SudokuApplication::SudokuApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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
