// The main window's handlers: texts, menu, clock, keys and errors.
#include <QKeyEvent>
#include <exception>

#include "AboutU.h"
#include "DisplayText.h"
#include "ErrorBox.h"
#include "GradeLine.h"
#include "Unit1.h"
#include "texts/Languages.h"

namespace sudoku {

void TForm1::SetPlayerDialogs(IPlayerDialogs* dialogs) {
  dialogs_ = dialogs;
  session_.SetDialogs(dialogs);
}

void TForm1::ApplyTexts() {
  const InterfaceStrings& t = Texts();
  topRow_.ApplyTexts(t);
  ApplyMenuTexts(*this, t);
  features_->ApplyTexts(t);
  GradeL->setToolTip(HintText(t.StrHintGrade));
  ShowGrade();
  view_.FitLabels();
  // The cells' spoken names follow the language too.
  Panel->ShowCells();
  Windows().ApplyTexts(t);
}

void TForm1::ShowGrade() {
  if (sudoku::ShowGrade(*this, *GradeL, Model().Grade(), Texts(), features_->HintShown())) ApplySizeLimits();
}

// Only Save writes the settings; whatever the player changed applies either way.
void TForm1::SettingsMIClick() {
  if (windows_->Settings() == nullptr) return;
  const int result = windows_->Settings()->exec();
  ReturnFocusToBoard();
  if (result != QDialog::Accepted) return;
  Guarded([this] { SaveSettings(); });
}

void TForm1::RecordsMIClick() {
  Guarded([this] {
    if (dialogs_) dialogs_->ShowRecords();
  });
  ReturnFocusToBoard();
}

void TForm1::AboutMIClick() {
  if (windows_->About()) windows_->About()->exec();
  ReturnFocusToBoard();
}

void TForm1::Timer1Timer() {
  session_.Tick();
  TimeL->setText(PlainText(Model().TimeLText()));
  view_.FitLabels();
}

void TForm1::FormKeyDown(int key) {
  // Esc ends a hint shown first; without one it minimises as ever.
  if (key == Qt::Key_Escape && !features_->EndHint()) showMinimized();
  if (key == Qt::Key_F5) NewGameMIClick();
}

// The keys the focused control leaves: the window's own, and the board's while no control has the focus.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (focusWidget() == nullptr && Panel->BoardKeyDown(*event)) return;
  FormKeyDown(event->key());
  DesignedForm::keyPressEvent(event);
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
  view_.ShowLabels();
}

void TForm1::ShowError(const std::string& message) {
  if (dialogs_)
    dialogs_->ShowError(message);
  else
    ShowErrorBox(this, QString::fromUtf8(message));
}

}  // namespace sudoku
