// The game's questions to the player as real windows and message boxes.
#include "QtPlayerDialogs.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>

#include "DisplayText.h"
#include "RecordsListU.h"
#include "SetValueU.h"

namespace sudoku {

namespace {

// A language file's text is shown as it stands, never read as markup.
void ShowOkBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text, QWidget* parent) {
  QMessageBox box(icon, BoxCaption(PlainText(caption)), PlainText(text), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // Blocks until the player closes the box, so the caller goes on only after the message was seen.
  box.exec();
}

}  // namespace

YesNoBox::YesNoBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Question, BoxCaption(caption), text, QMessageBox::Yes | QMessageBox::No,
                  parent) {
  setTextFormat(Qt::PlainText);
}

void YesNoBox::keyPressEvent(QKeyEvent* event) {
  // QMessageBox would take No as its escape button, so the key is used up here before the base
  // class can answer with it.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void YesNoBox::closeEvent(QCloseEvent* event) {
  // An ignored close event leaves the window open, and `exec` goes on waiting for a button.
  event->ignore();
}

// The two windows are kept by reference and must outlive this object.
QtPlayerDialogs::QtPlayerDialogs(QWidget* mainWindow, TSetValueF& chooser, TRecordsListF& records)
    : mainWindow_(mainWindow), chooser_(chooser), records_(records) {}

OuterSize QtPlayerDialogs::ChooserSize() const {
  // The window's frame is included, which matches `move` in ChooseValue: that places the frame's
  // corner too.
  const QSize size = chooser_.frameGeometry().size();
  return {size.width(), size.height()};
}

ChooserAnswer QtPlayerDialogs::ChooseValue(const ChooserRequest& request) {
  // Marks, place and page are set before Execute shows the window; the chosen marks are read only
  // after it returns.
  chooser_.LoadMarks(request.Marks);
  chooser_.move(request.Left, request.Top);
  chooser_.PageControl->setCurrentWidget(request.Page == ChooserPage::Digits ? chooser_.PageSet
                                                                             : chooser_.PageSetTemp);
  const int value = chooser_.Execute();
  return {value, chooser_.ChosenMarks};
}

bool QtPlayerDialogs::AskYesNo(const std::string& caption, const std::string& text) {
  YesNoBox box(PlainText(caption), PlainText(text), mainWindow_);
  return box.exec() == QMessageBox::Yes;
}

void QtPlayerDialogs::Warn(const std::string& caption, const std::string& text) {
  ShowOkBox(QMessageBox::Warning, caption, text, mainWindow_);
}

void QtPlayerDialogs::Inform(const std::string& caption, const std::string& text) {
  ShowOkBox(QMessageBox::Information, caption, text, mainWindow_);
}

std::string QtPlayerDialogs::InputText(const std::string& caption, const std::string& prompt) {
  QInputDialog box(mainWindow_);
  box.setWindowTitle(BoxCaption(PlainText(caption)));
  box.setLabelText(PlainText(prompt));  // makes the prompt's label, which is then kept to plain text
  // QInputDialog gives no access to its label, so it is looked up among the children.
  for (QLabel* label : box.findChildren<QLabel*>())
    label->setTextFormat(Qt::PlainText);
  box.setTextValue(QString());
  // Cancel and an empty entry both return an empty string, so the caller cannot tell them apart.
  return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
}

void QtPlayerDialogs::ShowRecords() {
  // The window rebuilds its list as it is shown, so nothing is prepared here.
  records_.exec();
}

void QtPlayerDialogs::ShowError(const std::string& message) {
  ShowErrorBox(mainWindow_, QString::fromStdString(message));
}

}  // namespace sudoku
