// The main window's handlers: texts, menu, clock, cells, keys, errors and the focus after a dialog.
#include <QApplication>
#include <QKeyEvent>
#include <exception>

#include "AboutU.h"
#include "DisplayText.h"
#include "ErrorBox.h"
#include "GradeLine.h"
#include "HintCommand.h"
#include "PlayCommands.h"
#include "PuzzleCommands.h"
#include "StatisticsCommands.h"
#include "Unit1.h"
#include "texts/Languages.h"

namespace sudoku {

void TForm1::SetBlockGap(int pixels) {
  BlockGap = static_cast<std::uint32_t>(std::max(0, pixels));
  ApplySizeLimits();
  Guarded([this] { PanelResize(); });
}

void TForm1::SetAidOptions(const AidOptions& options) {
  play_->SetOptions(options);
}

void TForm1::SetPlayerDialogs(IPlayerDialogs* dialogs) {
  dialogs_ = dialogs;
  session_.SetDialogs(dialogs);
}

void TForm1::ApplyTexts() {
  const InterfaceStrings& t = Texts();
  topRow_.ApplyTexts(t);
  ApplyMenuTexts(*this, t);
  play_->ApplyTexts(t);
  puzzles_->ApplyTexts();
  GradeL->setToolTip(HintText(t.StrHintGrade));
  hints_->ApplyTexts();
  ShowGrade();
  FitLabels();
  // The cells' spoken names follow the language too.
  Panel->ShowCells();
  Windows().ApplyTexts(t);
  statistics_->ApplyTexts(t);
}

void TForm1::ShowGrade() {
  if (sudoku::ShowGrade(*this, *GradeL, Model().Grade(), Texts(), hints_ && hints_->Shows()))
    ApplySizeLimits();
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
  FitLabels();
}

void TForm1::PressCell(int index, MouseButton button) {
  SetCursorCell(index);
  RunMove([&] {
    const QRect place = Panel->Cells().at(index)->geometry();
    const CellFrame frame{
        frameGeometry().x(), frameGeometry().y(), {place.x(), place.y(), place.width(), place.height()}};
    return session_.Press(index, button, frame);
  });
}

void TForm1::EnterDigit(int index, int digit) {
  RunMove([&] { return session_.Enter(index, digit); });
}

void TForm1::RunMove(const std::function<PressOutcome()>& move) {
  PressOutcome outcome = PressOutcome::Ignored;
  Guarded([&] { outcome = move(); });
  if (EndsProgram(outcome))
    close();
  else
    ReturnFocusToBoard();
}

// A closed dialog leaves no window of the program active where the window manager does not hand the
// activation back (and on Qt's offscreen platform); the window asks for it then, as the dialog was ours.
void TForm1::ReturnFocusToBoard() {
  Panel->setFocus(Qt::OtherFocusReason);
  // A dialog just hidden may still count as the active window until the window system says otherwise;
  // the main window then takes the keys back itself.
  const QWidget* active = QApplication::activeWindow();
  if (isVisible() && !isMinimized() && (active == nullptr || !active->isVisible())) activateWindow();
}

void TForm1::FormKeyDown(int key) {
  // Esc ends a hint shown first; without one it minimises as ever.
  if (key == Qt::Key_Escape && !hints_->End()) showMinimized();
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
  ShowLabels();
}

void TForm1::ShowError(const std::string& message) {
  if (dialogs_)
    dialogs_->ShowError(message);
  else
    ShowErrorBox(this, QString::fromUtf8(message));
}

}  // namespace sudoku
