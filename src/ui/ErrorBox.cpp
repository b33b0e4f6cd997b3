// The error box.
#include "ErrorBox.h"

#include <QMessageBox>

#include "ProgramIdentity.h"

namespace sudoku {

namespace {

constexpr char kGameName[] = "Sudoku 1.2";

}  // namespace

QString BoxCaption(const QString& caption) {
  // Qt would fall back to the application's name, the lower-case name of the program file.
  return caption.isEmpty() ? QString::fromUtf8(kGameName) : caption;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  // An error met while the main window is first shown (a damaged settings file) comes before the window's
  // first paint, which gives the program its icon.
  ApplyProgramIcon();
  QMessageBox box(QMessageBox::Critical, BoxCaption(QString()), message, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace sudoku
