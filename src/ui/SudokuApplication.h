// The application: an error that escapes an event handler is shown in the error box, and play goes on.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace sudoku {

class SudokuApplication : public QApplication {
  Q_OBJECT

 public:
  SudokuApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QTranslator qtTexts_;
};

}  // namespace sudoku
